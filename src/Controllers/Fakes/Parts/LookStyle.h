#pragma once

#include "Controllers/Fakes/Parts/TextStyle.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

// A look's colours by role: primary text, secondary text, divider, accent, surface and
// whatever else the look names. Layouts name a role where they would spell a colour.
using LookPalette = QHash<QString, QColor>;

// Everything a layout file may name of its look: text styles and palette roles.
// Labels name a style in "textStyle" and their words in "textKey"; any view names a
// role for one of its colours in "tintRole", "backgroundRole", "borderRole" or
// "colourRole", which set "tintColour", "backgroundColour", "borderColour" and "colour".
struct LookStyle
{
    TextStyles textStyles;
    LookPalette palette;

    // Styles, colours and localises every view under `root` as its layout asks.
    void applyTo(QWidget* root) const;
    // The style and role names the layout under `root` uses that this look lacks.
    QStringList unknownNames(QWidget* root) const;

    // Marks a part that carries a style of its own (the application's editing row in
    // a look's screen): the look's style passes it by, names and all.
    static void keepApart(QWidget* part);
};
