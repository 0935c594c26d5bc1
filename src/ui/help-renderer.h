#pragma once

#include "tolvek/string.h"

class RichDocument;
class XmlReader;

/// Finds the first `page` element with that id, adds it to an empty document and finishes that. A page that is not
/// there becomes an error text. Any input gives some document; only the stream's exceptions pass through.
///
/// data/help/README.md describes the markup.
void renderHelpPage(RichDocument& doc, XmlReader& reader, const simple_string& id);

/// A heading "Error" and the message, as a whole document.
void renderHelpError(RichDocument& doc, const simple_string& message);
