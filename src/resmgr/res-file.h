#pragma once

#include "resmgr/provider.h"
#include "resmgr/resource-stream.h"

/// Provides the pictures "ship", "base", "vcr.ftr" and "planet" of a resource container, and any of its members by
/// number as "res".
class ResProviderResFile : public ResSimpleProvider {
public:
    /// Both read the container's directory at once, and throw if they cannot. The name is an internal one.
    explicit ResProviderResFile(const Ptr<Stream>& file) : container(file) {}
    explicit ResProviderResFile(const simple_string& file_name);

    Ptr<GfxPixmap> getPixmap(const ResId& id) override;

private:
    ResourceStream container;
};
