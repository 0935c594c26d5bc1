#pragma once

#include "support/base/child-process.h"
#include "support/base/temp-dir.h"
#include "support/base/virtual-display.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The program on a display of its own, with a home of its own, started as a user starts it: through a link in another
/// folder, in a working folder that holds a game with player 7's recording, "game/VCR7.DAT". Without Xvfb the test is
/// skipped.
class ProgramTest : public testing::Test {
protected:
    void SetUp() override;

    ChildOptions options() const;

    /// Starts the program and waits until its window has settled, which `window` then names.
    std::unique_ptr<ChildProcess> start(std::vector<std::string> arguments = {});

    std::string readSettings() const;

    std::optional<VirtualDisplay> display;
    std::string window;
    const TempDir home{"home"};
    const TempDir elsewhere{"elsewhere"};
    const TempDir parent{"parent"};
};
