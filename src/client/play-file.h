#pragma once

class GClassicVcrDatabase;
class GVuskVcrDatabase;
class VantrelOptionParser;

/// Shows the file params[0]: a set-up file in the simulator, else the battles of a recording over a backdrop.
/// True to go on with the start window; false to end the program, as after Esc or a set-up.
///
/// A file that cannot be read is reported in a box if the user has `picked` it in the start window; otherwise the
/// exception passes on. A file that is no recording, or has no battles, is always reported in a box.
bool doPlayFile(VantrelOptionParser& parser, bool picked);

/// The selector window of a recording, on battle `battle` (from 1) or 0 for none. False if it was left with cm_Cancel.
bool playClassicDatabase(GClassicVcrDatabase& database, int battle);
bool playVuskDatabase(GVuskVcrDatabase& database, int battle);
