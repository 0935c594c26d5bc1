#pragma once

#include "tolvek/string.h"

#include <exception>
#include <stdexcept>

class Stream;

// The failures that a caller can survive. Their messages are already translated.

/// A problem with one file or stream. `what` gives the message without the file name.
class FileProblemException : public std::runtime_error {
public:
    FileProblemException(const simple_string& file_name, const simple_string& message);
    FileProblemException(Stream& stream, const simple_string& message);

    const simple_string& getFileName() const { return file_name; }

private:
    simple_string file_name;
};

/// A file or directory cannot be opened.
class FileOpenException : public FileProblemException {
public:
    using FileProblemException::FileProblemException;
};

/// A file's content is invalid.
class FileFormatException : public FileProblemException {
public:
    using FileProblemException::FileProblemException;
};

/// A file ended before the data that had to be read.
class FileTooShortException : public FileFormatException {
public:
    explicit FileTooShortException(const simple_string& file_name);
    explicit FileTooShortException(Stream& stream);
};

/// Reading, writing, seeking or an operation of the file system failed.
class FileIOException : public FileProblemException {
public:
    using FileProblemException::FileProblemException;
};

/// Fewer bytes were written than asked.
class FileWriteException : public FileIOException {
public:
    explicit FileWriteException(const simple_string& file_name);
    explicit FileWriteException(Stream& stream);
};

/// Setting up the graphics or loading a picture failed.
class GraphicsIOException : public std::runtime_error {
public:
    explicit GraphicsIOException(const simple_string& message) : runtime_error(message.c_str()) {}
};

/// Something that the program needs in order to start has failed.
class InitException : public std::runtime_error {
public:
    explicit InitException(const simple_string& message) : runtime_error(message.c_str()) {}
};

/// The user's input is wrong.
class UserException : public std::runtime_error {
public:
    explicit UserException(const simple_string& message) : runtime_error(message.c_str()) {}
};

class CommandLineException : public UserException {
public:
    using UserException::UserException;
};

class FileNamePatternException : public UserException {
public:
    using UserException::UserException;
};

/// The game's rules refuse an operation. It owns neither text, so they must be literals or translations.
class GError : public std::exception {
public:
    /// "No error": both texts are null.
    GError() = default;
    GError(const char* reason, const char* message) : reason(reason), message(message) {}

    const char* what() const noexcept override { return message; }

    const char* reason = nullptr;  ///< Short and untranslated.
    const char* message = nullptr; ///< For the user.
};

/// What to tell the user: the message, and in front of it "name: " if the exception is about a file.
simple_string describeException(const std::exception& exception);
