#pragma once

#include "ui/builder.h"
#include "ui/widgets/static-text.h"

/// Adds a text that names what follows it, and translates it.
void addLabel(const UIBuilder& parent, const char* text, UITextStyle style = style_Big);
