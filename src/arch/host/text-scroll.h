#pragma once

/// Which rows of a text a window shows: as many as fit from the top row on, and never space past either end while
/// there are rows enough to fill it.
class HostTextScroll {
public:
    /// The text now has `rows` rows, of which the window has room for `page` (at least one is assumed).
    void resize(int rows, int page);

    void scrollTo(int row);
    void scrollBy(int rows) { scrollTo(top_row + rows); }
    void scrollToStart() { scrollTo(0); }
    void scrollToEnd() { scrollTo(num_rows); }

    int topRow() const { return top_row; }
    int numShown() const;
    int pageSize() const { return page_size; }

private:
    int num_rows = 0;
    int page_size = 1;
    int top_row = 0;
};
