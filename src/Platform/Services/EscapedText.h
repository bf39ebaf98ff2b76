#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// `text` as a message may quote it: every character that would act on a terminal or a
// reader's line instead of showing — the C0 and C1 controls, DEL, the line and paragraph
// separators and the bidirectional embeddings, overrides and isolates — written as a
// visible escape (\n, \r, \t, or \u followed by four hex digits). A value from a file or
// a caller then cannot cut the line short, colour or clear a terminal, or reorder the
// words around it. Backslashes stay as they are: the escapes are for reading, not for
// reading back.
QString withControlsEscaped(QStringView text);

} // namespace platform
