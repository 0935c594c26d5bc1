/*
 * Checks that looking up and opening a host file report failures in the value they return and
 * leave errno untouched. Each case arms its fault, sets errno to an unrelated code, then opens the
 * entry from the look it got. Names are asked for in lower case, though one file is written in
 * capitals.
 */
#include "arch/host/files.h"

#include "support/base/temp-dir.h"
#include "support/host-faults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

TEST(HostFiles, TheLookAndTheOpenGiveTheirReasonAsAValueAndLeaveErrnoAlone)
{
    // An entry opens from the look that told its type, which may have met its reason long before: errno then holds
    // that of a later call.
    const TempDir dir;
    dir.write("game/RACE.NM", "names");
    dir.write("game/beamspec.dat", "beams");
    dir.makeFolder("game/vcr1.dat");
    // The link itself is found but its target isn't, so the case expects hp_Broken with ENOENT,
    // where a name that isn't there at all gives hp_Missing.
    std::filesystem::create_symlink("/unmounted/disk/file", dir.hostName("game/dangling"));
    const struct {
        const char* name;
        HostAccess access;
        std::function<void(HostFaults&)> arm;
        HostPresence presence;
        int error; ///< 0 where it opens.
    } cases[] = {
        {"game/race.nm", ha_Read, [](HostFaults& faults) { faults.failListing(1); }, hp_Broken, EIO},
        {"game/fcodes.usr", ha_Read, [](HostFaults&) {}, hp_Missing, ENOENT},
        {"game/dangling", ha_Read, [](HostFaults&) {}, hp_Broken, ENOENT},
        {"game/beamspec.dat", ha_Read,
         [&](HostFaults& faults) { faults.removeAtNextOpen(dir.hostName("game/beamspec.dat")); }, hp_Missing, ENOENT},
        {"game/vcr1.dat", ha_ReadWrite, [](HostFaults&) {}, hp_Broken, EISDIR},
        {"game/race.nm", ha_Read, [](HostFaults&) {}, hp_Present, 0},
    };
    // No case expects this code, so a leaked errno can't pass for it.
    constexpr int UNRELATED_ERROR = EDOM;
    for (const auto& c : cases) {
        HostFaults faults;
        c.arm(faults);
        // Set after arming, which may itself change errno.
        errno = UNRELATED_ERROR;
        const HostLookUp look = hostLookUp(dir.hostName(c.name));
        EXPECT_EQ(errno, UNRELATED_ERROR) << c.name;
        const HostOpening opening = hostOpen(look, c.access);
        EXPECT_EQ(errno, UNRELATED_ERROR) << c.name;
        EXPECT_EQ(opening.handle >= 0, c.error == 0) << c.name;
        // Taken from the opening, not from the first look: the file removed between the two was
        // present at the look and is missing at the open.
        EXPECT_EQ(opening.look.presence, c.presence) << c.name;
        EXPECT_EQ(opening.look.error, c.error) << c.name;
        if (opening.handle >= 0) {
            hostClose(opening.handle);
        }
    }
}
