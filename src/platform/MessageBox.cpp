/*
 * Shows a modal message box and turns the button pressed into the platform's result number. The
 * call that takes a caption kind only resolves it to text and passes on to the titled one, where
 * caption and text are translated and the box is set up. Each call makes its own box and blocks
 * until it is closed.
 */
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/GbkText.h"
#include "platform/ResourceSwitch.h"
#include "platform/ToolkitTranslation.h"

std::string CaptionText(MessageCaption caption)
{
    switch (caption) {
    // Returned untranslated, because ShowMessageBoxTitled passes every caption through Tr.
    case MessageCaption::Qor: return TR_NOOP("Qor提示");
    case MessageCaption::Application: return ToGbk(QApplication::applicationDisplayName());
    case MessageCaption::Empty: break;
    }
    return std::string();
}

int ShowMessageBox(QWidget* owner, const std::string& text, MessageCaption caption, MessageButtons buttons,
                   MessageIcon icon)
{
    return ShowMessageBoxTitled(owner, text, CaptionText(caption), buttons, icon);
}

int ShowMessageBoxTitled(QWidget* owner, const std::string& text, const std::string& caption,
                         MessageButtons buttons, MessageIcon icon)
{
    CResourceSwitch resources;
    QMessageBox box(owner);
    box.setWindowTitle(Tr(caption));
    box.setText(Tr(text));
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    // Cancel arrives here, as does Escape where there is a Cancel button. Qt takes Escape as No in
    // a Yes/No box and as OK in a box with OK alone, so those give IDNO and IDOK.
    default: return IDCANCEL;
    }
}
