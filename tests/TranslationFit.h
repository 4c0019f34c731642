#pragma once
// Finds the texts a translation makes too wide for their places: the
// buttons, lists, labels and check boxes of a window measured with the fonts
// and the style they are drawn with.  Windows keep the sizes the layout
// fixes, so a longer text is cut off, not given more room.

#include "SetupCtrls/BoardHighlight.h"
#include "SetupCtrls/PopupForm.h"
#include "platform/Application.h"
#include "tests/BoardHighlightTestAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <QtTest>

class TTranslationFit
{
public:
    // Shows a card program's main window as the program does, builds its
    // support windows, opens the popup of every ring, then checks the window
    // and every window it owns; the number of popups opened goes to Popups.
    template <typename TForm>
    static QStringList CutTextsOfProgram(TForm &form, int &popups)
    {
        TApplication::Instance()->SetOnIdle(nullptr);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return {QStringLiteral("the main window was never shown")};
        form.SetSup->CreateSupportWindows();
        for (TBoardHighlight *highlight : form.template findChildren<TBoardHighlight *>()) {
            TBoardHighlightTestAccess::MouseEnter(highlight, false);
            TBoardHighlightTestAccess::Click(highlight);
        }
        QCoreApplication::processEvents();
        QStringList cut = CutTexts(&form);
        popups = 0;
        for (const QWidget *window : form.template findChildren<QWidget *>()) {
            if (!window->isWindow())
                continue;
            popups += qobject_cast<const TPopupForm *>(window) != nullptr;
            cut += CutTexts(window);
        }
        return cut;
    }

    // One line for each text of Window's visible widgets that does not fit;
    // the windows it holds are left to their own look.
    static QStringList CutTexts(const QWidget *window)
    {
        QStringList cut;
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            if (widget->window() != window || !widget->isVisibleTo(window))
                continue;
            if (const auto *button = qobject_cast<const QPushButton *>(widget))
                CheckButton(button, cut);
            else if (const auto *box = qobject_cast<const QComboBox *>(widget))
                CheckList(box, cut);
            else if (const auto *label = qobject_cast<const QLabel *>(widget))
                CheckWidth(label, label->text(), label->sizeHint().width(), cut);
            else if (const auto *check = qobject_cast<const QCheckBox *>(widget))
                CheckWidth(check, check->text(), check->sizeHint().width(), cut);
        }
        return cut;
    }

private:
    static QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

    static void CheckWidth(const QWidget *widget, const QString &text, int needed, QStringList &cut)
    {
        if (needed > widget->width())
            cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                       .arg(Name(widget), text)
                       .arg(needed)
                       .arg(widget->width());
    }

    static void CheckButton(const QPushButton *button, QStringList &cut)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(Plain(button->text()));
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4")
                       .arg(Name(button), button->text())
                       .arg(needed)
                       .arg(room);
    }

    static void CheckList(const QComboBox *box, QStringList &cut)
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const int room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
        for (int i = 0; i < box->count(); ++i) {
            const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
            if (needed > room)
                cut << QStringLiteral("%1 entry \"%2\": needs %3 px, has %4")
                           .arg(Name(box), box->itemText(i))
                           .arg(needed)
                           .arg(room);
        }
    }

    static QString Name(const QWidget *widget)
    {
        return widget->window()->windowTitle() + QLatin1Char('/') + widget->objectName();
    }
};
