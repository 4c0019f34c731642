#pragma once
// Reading character formats back from a rich-text document.

#include <QTextCursor>
#include <QTextDocument>

// The format of the first character of the first occurrence of Text; an
// invalid format when the text is not there.
inline QTextCharFormat FormatOf(QTextDocument &document, const QString &text)
{
    QTextCursor found = document.find(text);
    if (found.isNull())
        return QTextCharFormat();
    found.setPosition(found.selectionStart() + 1); // the format of the first character
    return found.charFormat();
}
