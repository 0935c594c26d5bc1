#pragma once

/// Saves the screen as the first free "file0001.bmp" to "file9999.bmp" of the working directory, and says on the
/// console how it went. A name that exists in any form is not free, so no file is ever overwritten.
void saveScreenshot();
