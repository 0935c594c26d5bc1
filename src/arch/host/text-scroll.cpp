/*
 * Each change of size or position ends in one clamp: 10 rows with a page of 4 stop at top row 6.
 */
#include "arch/host/text-scroll.h"

#include <algorithm>

void HostTextScroll::resize(int rows, int page)
{
    num_rows = std::max(0, rows);
    page_size = std::max(1, page);
    scrollTo(top_row);
}

void HostTextScroll::scrollTo(int row)
{
    top_row = std::clamp(row, 0, std::max(0, num_rows - page_size));
}

int HostTextScroll::numShown() const
{
    return std::min(page_size, num_rows - top_row);
}
