#pragma once

class Stream;

/// Changes the functions of the loaded hulls as the "hullfunc" section of the stream says. With `active_from_start`,
/// the lines before the first section count as well. Bad lines are console warnings.
void loadHullfuncAssignments(Stream& stream, bool active_from_start);
