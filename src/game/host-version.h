#pragma once

/// Which form of host configuration a game has.
enum GHostKind {
    hk_None = 0,  ///< None was read.
    hk_Host = 1,  ///< The packed file.
    hk_Dravn = 3, ///< The text file.
};

/// What is known about the host program of a game.
struct GHostVersion {
    GHostKind kind = hk_None;

    /// major * 100000 + minor * 1000 + patch. No loader sets it, so it stays 0, which counts as the oldest version.
    int version = 0;

    /// The size of the packed configuration file in bytes, or 0.
    int size = 0;

    void clear() { *this = GHostVersion(); }

    /// Whether the game follows Dravn's rules rather than Host's.
    bool isDravn() const { return kind == hk_Dravn; }

    bool isDravnSince(int first_version) const { return kind == hk_Dravn && version >= first_version; }

    /// For a feature that came to the versions 3 and 4 separately.
    bool isDravnSince(int first_version_3, int first_version_4) const
    {
        return isDravnSince(version < 400000 ? first_version_3 : first_version_4);
    }

    /// Fills in an unknown version from the kind and the size.
    void guessVersion();

    /// Whether ships burn fuel by fighting or by merely existing.
    bool hasFuelUsage() const;
};

extern constinit GHostVersion host_version;
