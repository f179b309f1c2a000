/*
 * Wraps a QPushButton as a form control whose clicks raise Click when the form admits user input.
 * The form holds at most one default button and one cancel button, in defaultButton_ and
 * cancelButton_.
 */
#include "platform/ui/command_button.h"

#include <QPushButton>

#include "platform/qt/qt_convert.h"
#include "platform/ui/form.h"

CommandButton::CommandButton(Form& form, Control* container, std::string name, int index)
    : Control(form, container, ControlKind::CommandButton, std::move(name), index),
      button_(new QPushButton(ParentWidget())) {
  // Qt's auto-default is off; Enter on a focused button is handled in Control::FormTakesKey.
  button_->setAutoDefault(false);
  AttachWidget(button_);
  QObject::connect(button_, &QPushButton::clicked, button_, [this] {
    if (UserMayAct(true)) RaiseClick();  // an access key may press another button than the one it reached
  });
}

void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(ToQ(caption));
  GeometryChanged();
}

bool CommandButton::Default() const { return ParentForm().defaultButton_ == this; }

void CommandButton::SetDefault(bool on) {
  Form& f = ParentForm();
  if (on) {
    // The previous default button loses Qt's default flag, so only one button shows it.
    if (f.defaultButton_ && f.defaultButton_ != this) f.defaultButton_->button_->setDefault(false);
    f.defaultButton_ = this;
  } else if (f.defaultButton_ == this) {
    f.defaultButton_ = nullptr;
  }
  button_->setDefault(on);
}

bool CommandButton::Cancel() const { return ParentForm().cancelButton_ == this; }

void CommandButton::SetCancel(bool on) {
  Form& f = ParentForm();
  // Only the form's pointer changes; no Qt flag is set for cancel.
  if (on)
    f.cancelButton_ = this;
  else if (f.cancelButton_ == this)
    f.cancelButton_ = nullptr;
}
