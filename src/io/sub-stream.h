#pragma once

#include "io/stream.h"

/// A window into another stream. It does not own its parent, which must outlive it.
///
/// Transfers do not seek first, so nobody else may move the parent meanwhile. Several windows into one stream each
/// need a child of it (Stream::createChild) as their parent.
class SubStreamBase : public Stream {
public:
    /// As a length: up to the end of the parent.
    static constexpr std::int32_t NO_LIMIT = -1;

    /// Starts without a window: transfers pass straight to the parent, and seeking is refused.
    explicit SubStreamBase(Stream& parent);

    /// Chooses the window and moves to its start; throws as setPos does.
    void setWindow(std::int32_t window_start, std::int32_t window_length);

    std::size_t read(void* buffer, std::size_t size) override;
    std::size_t write(const void* buffer, std::size_t size) override;
    int getCapabilities() override;
    void setPos(std::int32_t position) override;
    std::int32_t getPos() override;
    std::int32_t getSize() override;
    simple_string getName() override;

    /// Capabilities of the parent that the window withholds.
    int disabled_caps = 0;

private:
    bool hasWindow() const { return start >= 0; }
    bool hasLimit() const { return length >= 0; }
    std::size_t clipToWindow(std::size_t size) const;

    Stream& parent;
    std::int32_t start = -1;
    std::int32_t length = NO_LIMIT;
    std::int32_t pos = 0;
};

/// The plain window.
class SubStream final : public SubStreamBase {
public:
    using SubStreamBase::SubStreamBase;
};
