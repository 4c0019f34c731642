/*
 * Shows a QMessageBox built from Win32-style flags, or hands the call to an installed hook, and
 * maps the pressed button back to a Win32 id. The low nibble of the flags picks the buttons, the
 * next nibble the icon, and higher bits the default button and placement.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {

TMessageBoxHook &Hook()
{
    // Function-local so the hook exists before its first use, whatever the order of static
    // initialisation.
    static TMessageBoxHook hook;
    return hook;
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & 0xF0u) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case 0x40u: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonSet {
    QMessageBox::StandardButton first;
    QMessageBox::StandardButton second;
};

ButtonSet ButtonsOf(unsigned flags)
{
    switch (flags & 0xFu) {
    case MB_OKCANCEL: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MB_YESNO: return {QMessageBox::Yes, QMessageBox::No};
    case MB_RETRYCANCEL: return {QMessageBox::Retry, QMessageBox::Cancel};
    // MB_OK and any unlisted nibble give a single Ok button.
    default: return {QMessageBox::Ok, QMessageBox::NoButton};
    }
}

int IdOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Cancel and any button not listed above answer IDCANCEL.
    default: return IDCANCEL;
    }
}

} // namespace

void SetMessageBoxHook(TMessageBoxHook hook)
{
    Hook() = std::move(hook);
}

int MessageBox(const QString &text, const QString &caption, unsigned flags)
{
    if (Hook())
        return Hook()(text, caption, flags);

    const ButtonSet buttons = ButtonsOf(flags);
    QMessageBox box(IconOf(flags), caption, text, buttons.first | buttons.second);
    // Example: MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 gives Yes and No, a question icon and No
    // as default; with one button the flag is ignored.
    box.setDefaultButton((flags & MB_DEFBUTTON2) && buttons.second != QMessageBox::NoButton ? buttons.second
                                                                                            : buttons.first);
    if (flags & MB_TOPMOST)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (flags & MB_SETFOREGROUND) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    return IdOf(box.exec());
}
