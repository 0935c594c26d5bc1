#pragma once

#include <string>
#include <vector>

/// One line of a source file in data/: fields apart by blanks, in double quotes where they hold blanks themselves.
/// The `take` functions consume them from the left. Every fault throws, naming the file and the line.
class Row {
public:
    Row(const std::string& text, std::string place);

    bool isDone() const { return next == fields.size(); }

    /// Consumes the next field only if it is `word`.
    bool accept(const std::string& word);

    std::string takeText();
    float takeNumber();
    int takeInteger(int min, int max, int base = 10);

    /// Takes a field that names one of `choices`, a list of records with a member `name`.
    template <typename List>
    const auto& takeChoice(const List& choices)
    {
        for (const auto& choice : choices) {
            if (accept(choice.name)) {
                return choice;
            }
        }
        fail("unknown word '" + takeText() + "'");
    }

    void expectEnd() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::string place;
    std::vector<std::string> fields;
    size_t next = 0;
};

/// The lines of a file, without the blank ones and the comments, which begin with '#'.
std::vector<Row> readTable(const std::string& path);

struct Section {
    Row head;              ///< Without its keyword.
    std::vector<Row> rows; ///< At least one.
};

/// The lines of a file, grouped under those that begin with `keyword`.
std::vector<Section> readSections(const std::string& path, const std::string& keyword);
