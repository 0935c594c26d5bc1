#pragma once

#include "io/stream.h"

/// A second view of a stream, with a position of its own; see Stream::createChild.
///
/// The children of one parent take turns at its position. Whoever uses the parent directly thereby moves the child
/// that was used last. A child whose parent is gone is detached: it is named "?" and refuses every access.
class ChildStream : public Stream {
public:
    /// A child that is detached from the start.
    ChildStream() = default;
    explicit ChildStream(Stream& parent);
    ~ChildStream() override;

    std::size_t read(void* buffer, std::size_t size) override;
    std::size_t write(const void* buffer, std::size_t size) override;
    int getCapabilities() override;
    void setPos(std::int32_t position) override;
    std::int32_t getPos() override;
    std::int32_t getSize() override;
    simple_string getName() override;

    /// A sibling, which starts at the parent's current position.
    Ptr<Stream> createChild() override;

private:
    friend class Stream;

    bool isActive() const;
    bool activate();
    void deactivate();
    void detach();

    Stream* parent = nullptr;
    ChildStream* next_child = nullptr;
    ChildStream** prev_child = nullptr; ///< The link that points to this child.
    std::int32_t saved_pos = 0;         ///< The position while another child is active.
};
