#pragma once

#include "io/directory.h"
#include "resmgr/provider.h"

/// Provides the pictures "ship" from the game client's folder, which has a file for each: vpl12.bmp.
class ResProviderClientBitmaps : public ResSimpleProvider {
public:
    /// The folder need not exist. The name is an internal one.
    explicit ResProviderClientBitmaps(const Ptr<Directory>& dir) : dir(dir) {}
    explicit ResProviderClientBitmaps(const simple_string& folder_name) : dir(openDirectory(folder_name)) {}

    Ptr<GfxPixmap> getPixmap(const ResId& id) override;

private:
    Ptr<Directory> dir;
};
