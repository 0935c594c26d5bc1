#pragma once

#include "io/enumeration.h"
#include "io/file.h"
#include "io/reading-rule.h"

class DirectoryEntry;

/// What a directory entry is.
constexpr char ft_File = '-';
constexpr char ft_Directory = 'd';
/// Something has the name, but what it is cannot be learnt: a link that leads nowhere or round in a circle, or a file
/// system that fails to say. Opening it gives the reason. A file that cannot be seen is no missing file.
constexpr char ft_Broken = '!';
constexpr char ft_Unknown = '?'; ///< Nothing has the name, as far as can be told.

/// A folder whose entries are looked up by name or listed. Always held through a Ptr, since its entries share it.
///
/// Names are internal ones and titles are for the user (io/host-name.h), so a title is no name to look up.
/// Failures are exceptions of the FileProblemException family.
class Directory : public Object {
public:
    /// Never null: a name that does not exist gives an entry of type ft_Unknown.
    virtual Ptr<DirectoryEntry> getDirectoryEntryByName(const simple_string& name) = 0;

    /// All entries but "." and "..", in no particular order. Throws FileOpenException if they cannot be listed.
    virtual Ptr<Enumeration<Ptr<DirectoryEntry>>> getDirectoryEntries() = 0;

    /// Throws FileOpenException if the folder cannot be opened for listing, without listing it; a read error within the
    /// list shows only when it is listed. By default it lists the entries.
    virtual void checkListable();

    /// Null if there is none.
    virtual Ptr<Directory> getParentDirectory() = 0;

    /// For a directory of the file system, its normalised path.
    virtual simple_string getDirectoryName() = 0;

    /// The text that the user sees: by default the last component of the name, which for a root is empty.
    virtual simple_string getTitle();

    Ptr<Directory> openSubdirectory(const simple_string& name);

    /// See ::openFile. A file opened for reading is read as fr_Needed says (io/reading-rule.h), through its entry.
    Ptr<Stream> openFile(const simple_string& name, int mode);

    /// Like openFile, but gives null whatever goes wrong at the open. A file opened for reading is read as fr_Extra
    /// says.
    Ptr<Stream> tryOpenFile(const simple_string& name, int mode);

    /// The one way to open a file for reading that need not be there: the open is the look at the name, so that no
    /// second look can find otherwise. A file that the open finds gone is missing; in a search list the next member is
    /// then asked. Nothing is thrown: a name that is there but cannot be opened, such as a folder of that name or a
    /// link that leads nowhere, gives its reason.
    virtual FileOpening openForReading(const simple_string& name) = 0;

    /// Opens a file for reading that need not be there, answered as the row of `reading` says (see takeOpenedFile).
    Ptr<Stream> openFileFor(FileReading reading, const simple_string& name, bool* passed_over = nullptr);

    /// Reads a file that need not be there with `read`, answered as the row of `reading` says (see readOpenedFile).
    bool readFileFor(FileReading reading, const simple_string& name, const std::function<bool(Stream&)>& read);

    /// Creates or replaces a file, all or nothing; see ::saveFile.
    void saveFile(const simple_string& name, const FileWriter& writer);

    /// Removes a file or an empty directory.
    void erase(const simple_string& name);

    /// Like erase, but gives false whatever goes wrong.
    bool tryErase(const simple_string& name);

    /// Whether the name begins with a drive and its root, as "C:\x" does.
    static bool isAbsoluteName(const simple_string& name);
};

/// One name in a directory, whether or not anything has that name. It keeps its directory alive.
class DirectoryEntry : public Object {
public:
    explicit DirectoryEntry(const simple_string& path_name);

    /// Does not check that there is such a directory.
    virtual Ptr<Directory> openDirectory() = 0;

    /// Once the entry knows its type, the file opens as the look that told the type found it, or fails with the reason
    /// that this look met.
    virtual Ptr<Stream> openFile(int mode) = 0;

    /// Creates or replaces the file. By default it is opened only once its content is complete.
    virtual void saveFile(const FileWriter& writer);

    virtual Ptr<Directory> getParentDirectory() = 0;

    /// Removes the file or the empty directory.
    virtual void erase() = 0;

    /// Renames within the directory, and never overwrites. The entry goes on standing for the old name.
    virtual void renameTo(const simple_string& new_name) = 0;

    virtual void createAsDirectory() = 0;

    /// The text that the user sees: by default the last component of the name.
    virtual simple_string getTitle();

    /// The internal name; for an entry of the file system, with the path of its directory.
    const simple_string& getPathName() const { return path_name; }

    /// The size in bytes (at most the largest 32-bit number), or -1. Once learnt, it does not follow later changes.
    std::int32_t getFileSize();

    /// ft_File, ft_Directory, ft_Broken or ft_Unknown. Once learnt, it does not follow later changes.
    char getFileType();

protected:
    /// Calls setInfo if there is anything to learn.
    virtual void updateInfo() = 0;

    void setInfo(std::int32_t size, char type);

    /// Makes the next query call updateInfo again.
    void clearInfo();

    bool isInfoLoaded() const { return info_valid; }

private:
    bool loadInfo();

    simple_string path_name;
    bool info_valid = false;
    std::int32_t file_size = 0;
    char file_type = 0;
};

/// The directory of the file system with this internal name. Does not check that it exists.
Ptr<Directory> openDirectory(const simple_string& path);

/// The roots of the file system. There is one, titled "/".
Ptr<Enumeration<Ptr<Directory>>> getRootDirectories();

/// Of `previous` and its ancestors, the one that lies one level deeper than `dir`; null if there is none. A null `dir`
/// stands above the roots. A list that went from `previous` to `dir` finds its way back by that one's name.
Ptr<Directory> findWayBack(const Ptr<Directory>& dir, Ptr<Directory> previous);

/// The internal name of the working directory; "." if it has been removed.
simple_string getCurrentDirectory();

/// The normalised absolute form of an internal name, which need not exist.
simple_string getAbsolutePathName(const simple_string& path);
