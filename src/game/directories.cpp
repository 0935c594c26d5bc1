/*
 * Opens the folders of a game and publishes them as the two global directories.
 */
#include "game/directories.h"

#include "game/host-version.h"
#include "io/multi-directory.h"

Ptr<Directory> game_directory;
Ptr<Directory> spec_directory;

void initGameDirectories(const simple_string& game_name, const simple_string& spec_name)
{
    const Ptr<Directory> game = openDirectory(game_name);
    const Ptr<MultiDirectory> both = new MultiDirectory(game);
    both->addDirectory(openDirectory(spec_name));

    // Assigned only after both folders are open, so an exception on the way leaves the old pair in
    // place.
    game_directory = game;
    spec_directory = both;
}

void setGameDirectories(const simple_string& game_name, const simple_string& spec_name)
{
    initGameDirectories(game_name, spec_name);
    host_version.clear();
}
