#include "roads/reach.h"

#include "montecarlo/ui/random_variable_dialog.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "material/ui/data_service_panel.h"
#include "roads/test_data_roads.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace roads {

Working WorkingWindow(FormMain& main) {
  FormShow& show = main.formShow();
  if (show.Visible() && show.randomVariables().frm_rand.Visible()) return Working::kDialog;
  if (show.Visible() && !main.Visible()) return Working::kSecond;
  return Working::kMain;
}

// A control of no width or height (a label whose caption the drawing
// emptied) shows nothing that a click could hit.
bool InReach(const Form& form, const Control& c) {
  return form.Visible() && c.IsShowing() && c.IsEnabledInForm() && c.Width() > 0 && c.Height() > 0 &&
         form.FramesInFront(&c).empty();
}

bool InReach(const MenuItem& item) {
  if (!item.ParentForm().Visible() || item.IsSeparator() || !item.IsEnabledInMenu()) return false;
  for (const MenuItem* m = &item; m; m = m->Parent())
    if (!m->Visible()) return false;
  return true;
}

namespace {
Form& FormOf(FormMain& main, const Step& step) {
  return step.window == Window::kSecond ? static_cast<Form&>(main.formShow()) : main;
}

// Menus of the step kinds that name no menu item themselves.
MenuItem* CommandOf(FormMain& main, const Step& step) {
  switch (step.act) {
    case Act::kSaveJob: return &main.menus().mnu_start(1);
    case Act::kOpenJob: return &main.menus().mnu_start(0);
    case Act::kReport:
      return step.window == Window::kSecond ? &main.formShow().mnu_prt_file : &main.menus().mnu_pfile;
    default: return nullptr;
  }
}
}  // namespace

Control* ControlOf(FormMain& main, const Step& step) {
  if (step.act == Act::kFolder) return &main.dataService().Dir1;
  return FormOf(main, step).Find(step.control, step.index);
}

MenuItem* MenuItemOf(FormMain& main, const Step& step) {
  if (MenuItem* m = CommandOf(main, step)) return m;
  try {
    return &FormOf(main, step).menu(step.control, step.index);
  } catch (const std::logic_error&) {
    return nullptr;
  }
}

bool WithinReach(FormMain& main, const Step& step) {
  const Working working = WorkingWindow(main);
  const bool second = step.window == Window::kSecond;
  switch (step.act) {
    case Act::kMenu:
    case Act::kSaveJob:
    case Act::kOpenJob:
    case Act::kReport:
    case Act::kPrint: {
      // The dialog is the second window, modal over the main one: its menus are the second window's.
      if (second != (working != Working::kMain)) return false;
      MenuItem* item = MenuItemOf(main, step);
      return item && InReach(*item);
    }
    case Act::kCloseBox:
      // The main window's close box, while the user works in it.
      return working == Working::kMain && !second && main.Visible();
    case Act::kLeave: {
      auto* box = dynamic_cast<TextBox*>(main.ActiveControl());
      return working == Working::kMain && !second && box && InReach(main, *box);
    }
    default: {
      if (second != (working != Working::kMain)) return false;
      Control* c = ControlOf(main, step);
      // While the dialog is up its window shows the dialog's frame and its
      // buttons below it (the other views' frames are hidden).
      if (!c || !InReach(FormOf(main, step), *c)) return false;
      if (step.act == Act::kType) {
        auto* box = dynamic_cast<TextBox*>(c);
        return box && !box->Locked();
      }
      return true;
    }
  }
}

Control* ClickedBeside(FormMain& main, Control& box) {
  if (InTestDataEditor(main, box)) return &main.formShow().testData().pic_CLO;
  return box.Container();
}

Control* TakerOfThePressFocus(Control& pressed) {
  for (Control* c = &pressed; c; c = c->Container())
    if (c->CanTakeFocus()) return c;
  return nullptr;
}

}  // namespace roads
