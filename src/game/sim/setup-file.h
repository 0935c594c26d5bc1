#pragma once

class GSimObject;
class GSimState;
class Stream;

// Set-up files, "*.zvb". Versions 0 to 4 are read; the lowest of 3 and 4 that holds the set-up is written.

/// Whether a set-up file, of whatever version, begins at the position of a seekable stream. The position stays.
bool hasSimulationSignature(Stream& stream);

/// Appends the file's ships to the set-up, and sets its planet if the file has one. True when a value was out of range
/// and had to be repaired. Throws FileFormatException, and leaves what was read until then: load into a new set-up.
bool loadSimulation(GSimState& state, Stream& stream);

/// Throws FileWriteException.
void saveSimulation(const GSimState& state, Stream& stream);

/// Raises the version to the lowest that is written and holds the unit.
void getRequiredVersion(const GSimObject& unit, int& version);
