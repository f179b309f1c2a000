/*
 * Keeps one window of the program: its caption, geometry in twips, colour and font, its Load, Show
 * and Unload cycle, and the controls and menu items it owns, each found by name and index. Build
 * and BuildMenus turn design rows into controls and items and keep the rows. A Load after an
 * Unload uses them to remove elements loaded at run time and to put the design values back.
 * Elements of arrays are adopted by a per-name array when registered and forgotten when removed.
 * The form also keeps its own focus model, with a tab order bounded by frames that lie over
 * others, and keeps Qt's focus in step with it.
 */
#include "platform/ui/form.h"

#include <QMenuBar>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/qt/font_mapping.h"
#include "platform/qt/form_window.h"
#include "platform/qt/input_gate_filter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/window_grab.h"

namespace {

// The caption or text of any control (empty for those without).
std::string CaptionOf(const Control& c) {
  // Each kind is tried in turn with dynamic_cast; for a text box the Text is taken, and any kind
  // not listed here gives an empty string.
  if (auto* x = dynamic_cast<const Label*>(&c)) return x->Caption();
  if (auto* x = dynamic_cast<const Frame*>(&c)) return x->Caption();
  if (auto* x = dynamic_cast<const TextBox*>(&c)) return x->Text();
  if (auto* x = dynamic_cast<const CommandButton*>(&c)) return x->Caption();
  if (auto* x = dynamic_cast<const OptionButton*>(&c)) return x->Caption();
  if (auto* x = dynamic_cast<const CheckBox*>(&c)) return x->Caption();
  return {};
}

}  // namespace

// Every call in the body acts on window_: the input gate filter, then the form font and the
// geometry from the member values.
Form::Form(Host& host, std::string name) : host_(host), name_(std::move(name)), window_(std::make_unique<FormWindow>(*this)) {
  InstallInputGateFilter();
  SetFont(fontName_, fontSize_);
  ApplyGeometry();
}

Form::~Form() {
  // The form's pointers to controls are cleared first, so nothing reached during teardown points
  // at a control already destroyed. With syncingQt_ set, a Qt focus move caught by QtMovesFocusOn
  // only resyncs and raises no focus event.
  focus_ = nullptr;
  syncingQt_ = true;  // Qt's focus moves while widgets go are no user's moves
  defaultButton_ = cancelButton_ = nullptr;
  // The arrays go before the controls they adopted.
  arrays_.clear();
  while (!controls_.empty()) controls_.pop_back();  // children before their containers
  while (!menus_.empty()) menus_.pop_back();        // items before their menus
  // Windows of forms this one owns belong to their own Form objects.
  for (QObject* child : window_->children())
    if (auto* owned = dynamic_cast<FormWindow*>(child)) owned->setParent(nullptr);
}

QWidget* Form::widget() const { return window_.get(); }
QWidget* Form::clientArea() const { return window_->client(); }
WindowImage Form::ClientImage() const { return GrabWindowImage(*clientArea()); }
QMenuBar* Form::menuBar() const { return window_->menuBar(); }
void Form::Relayout() { window_->Relayout(); }
void Form::RaiseResize() {
  // Resize runs only on a loaded form, so layout during construction or after Unload raises no
  // event.
  if (loaded_ && onResize) onResize();
}
void Form::RaiseActivate() {
  if (onActivate) onActivate();
}

std::string Form::Describe(const std::string& name, int index) {
  // Gives the name used in error messages: "Text1(3)" for index 3, and just "Text1" for index -1.
  return index >= 0 ? name + "(" + std::to_string(index) + ")" : name;
}

// ---- window properties

void Form::SetCaption(const std::string& caption) {
  caption_ = caption;
  window_->setWindowTitle(ToQ(caption));
}

void Form::ApplyGeometry() {
  // Left, Top, Width and Height are the outer window, frame and title bar
  // included; Qt places and sizes the inside. The frame is known before the
  // window shows, so that ScaleWidth and ScaleHeight read while it is hidden
  // (the layout at start-up) are those it shows with, and the inside is
  // placed by it: Qt would place the frame only once it has seen it.
  const QMargins frame = window_->FrameMargins();
  // setGeometry takes the inside, so the frame margins are added to the position and taken from
  // the size. A size that leaves nothing becomes 1 pixel, never zero or negative. For example, a
  // width of 200 pixels with margins of 4 on each side gives an inside 192 pixels wide.
  window_->setGeometry(TwipsToPixelsX(left_) + frame.left(), TwipsToPixelsY(top_) + frame.top(),
                       std::max(1, TwipsToPixelsX(width_) - frame.left() - frame.right()),
                       std::max(1, TwipsToPixelsY(height_) - frame.top() - frame.bottom()));
  // The inside is laid out again after every placement, including while the window is hidden.
  window_->Relayout();
}

void Form::SetLeft(float twips) {
  left_ = twips;
  ApplyGeometry();
}
void Form::SetTop(float twips) {
  top_ = twips;
  ApplyGeometry();
}
void Form::SetWidth(float twips) {
  width_ = twips;
  ApplyGeometry();
}
void Form::SetHeight(float twips) {
  height_ = twips;
  ApplyGeometry();
}
// All four values are stored before one ApplyGeometry call, so the window is placed once rather
// than four times.
void Form::Move(float left, float top, float width, float height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

// Read from the client widget's size in pixels, so the result is whole pixels times twips per
// pixel, not a value the program wrote.
float Form::ScaleWidth() const { return static_cast<float>(clientArea()->width() * TwipsPerPixelX()); }
float Form::ScaleHeight() const { return static_cast<float>(clientArea()->height() * TwipsPerPixelY()); }

void Form::SetVisible(bool on) {
  // Visible goes through Show and Hide, so setting it true also loads the form.
  if (on)
    Show();
  else
    Hide();
}

void Form::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  // kPointerDefault removes the window's own cursor; any other value is mapped to a cursor shape.
  if (pointer == kPointerDefault)
    window_->unsetCursor();
  else
    window_->setCursor(CursorShapeFor(pointer));
}

void Form::SetBackColor(int32_t colour) {
  backColor_ = colour;
  QPalette pal = window_->palette();
  pal.setColor(QPalette::Window, ToQColor(colour, window_.get()));
  window_->setPalette(pal);
  // Without autoFillBackground, Qt would not paint the palette's Window colour behind the client
  // widgets.
  window_->setAutoFillBackground(true);
}

void Form::SetFont(const std::string& name, float size) {
  fontName_ = name;
  fontSize_ = size;
  // Only the window's font changes here. A control takes the form's name or size only at design,
  // and only when its row leaves them unset (see ApplyDesign).
  window_->setFont(MakeDrawingFont(name, size, false, false));
}

// ---- life cycle

void Form::Load() {
  if (loaded_) return;
  // A second Load does nothing. The first Load after an Unload puts the design back before onLoad
  // runs.
  if (unloadedOnce_) ResetToDesign();
  loaded_ = true;
  if (onLoad) onLoad();
}

void Form::Show(bool modal, Form* owner) {
  // Loading first means onLoad runs before the window shows.
  Load();
  if (owner && window_->parentWidget() != owner->widget()) {
    // With an owner, the window becomes a separate top-level window parented to the owner's
    // window.
    window_->setParent(owner->widget(), Qt::Window);
  }
  window_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  visible_ = true;
  window_->show();
  // Geometry is applied again once the window has been shown.
  ApplyGeometry();
  // A modal show blocks in the host's loop until visible_ turns false, that is, until Hide or a
  // successful Unload.
  if (modal) host_.RunModal([this] { return visible_; });
}

void Form::Hide() {
  visible_ = false;
  window_->hide();
}

bool Form::Unload(int unloadMode) {
  // Unloading a form that is not loaded only hides it and always succeeds.
  if (!loaded_) {
    Hide();
    return true;
  }
  int cancel = 0;
  // QueryUnload and then Unload may each set cancel to a non-zero value. A cancelled unload
  // returns false and leaves the form loaded and showing.
  if (onQueryUnload) onQueryUnload(cancel, unloadMode);
  if (cancel) return false;
  if (onUnload) onUnload(cancel);
  if (cancel) return false;
  Hide();
  loaded_ = false;
  // unloadedOnce_ makes the next Load reset the form to its design.
  unloadedOnce_ = true;
  // The focus is cleared without any LostFocus event.
  focus_ = nullptr;
  return true;
}

// ---- controls

template <class T>
void Form::AdoptInto(Control& c) {
  // The control is cast to the element type its kind names; ArrayFor gives the array of that name
  // and type.
  ArrayFor<T>(c.Name()).Adopt(static_cast<T*>(&c), c.Index());
}

void Form::AddToArray(Control& c) {
  using K = ControlKind;
  switch (c.Kind()) {
    case K::Frame: return AdoptInto<Frame>(c);
    case K::Label: return AdoptInto<Label>(c);
    case K::TextBox: return AdoptInto<TextBox>(c);
    case K::CommandButton: return AdoptInto<CommandButton>(c);
    case K::OptionButton: return AdoptInto<OptionButton>(c);
    case K::CheckBox: return AdoptInto<CheckBox>(c);
    case K::PictureBox: return AdoptInto<PictureBox>(c);
    case K::HScrollBar:
    // Both scroll bar kinds share the ScrollBar element type.
    case K::VScrollBar: return AdoptInto<ScrollBar>(c);
    case K::Line: return AdoptInto<LineControl>(c);
    case K::DriveList: return AdoptInto<DriveList>(c);
    case K::DirList: return AdoptInto<DirList>(c);
  }
}

void Form::Register(std::unique_ptr<Control> control) {
  const auto key = std::make_pair(control->Name(), control->Index());
  // The key is the name and the index, so ("Text1", -1) and ("Text1", 0) are different controls. A
  // repeated key throws, and the new control is destroyed with the unique_ptr.
  if (byName_.count(key)) throw std::logic_error("Control " + Describe(key.first, key.second) + " made twice on form " + name_);
  Control& c = *control;
  controls_.push_back(std::move(control));
  byName_[key] = &c;
  // Only an index of 0 or more makes the control an element of an array.
  if (c.Index() >= 0) AddToArray(c);
}

Control* Form::Find(const std::string& name, int index) const {
  auto it = byName_.find({name, index});
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<Control*> Form::Controls() const {
  std::vector<Control*> v;
  v.reserve(controls_.size());
  for (const auto& c : controls_) v.push_back(c.get());
  return v;
}

std::vector<MenuItem*> Form::MenuItems() const {
  std::vector<MenuItem*> v;
  v.reserve(menus_.size());
  for (const auto& m : menus_) v.push_back(m.get());
  return v;
}

Control& Form::Create(const ControlDef& row) {
  Control* container = nullptr;
  if (row.parent && *row.parent) {
    // A container must already be made, so rows list containers before the controls they hold.
    container = Find(row.parent, row.parentIndex);
    if (!container) throw std::logic_error(std::string("Container ") + Describe(row.parent, row.parentIndex) + " of " + row.name + " not made yet");
  }
  using K = ControlKind;
  const std::string name = row.name;
  switch (row.kind) {
    case K::Frame: return Add<Frame>(name, row.index, container);
    case K::Label: return Add<Label>(name, row.index, container);
    case K::TextBox: {
      // A text box is made here rather than through Add, because its constructor also takes
      // multiLine.
      auto box = std::make_unique<TextBox>(*this, container, name, row.index, row.multiLine);
      TextBox& ref = *box;
      Register(std::move(box));
      return ref;
    }
    case K::CommandButton: return Add<CommandButton>(name, row.index, container);
    case K::OptionButton: return Add<OptionButton>(name, row.index, container);
    case K::CheckBox: return Add<CheckBox>(name, row.index, container);
    case K::PictureBox: return Add<PictureBox>(name, row.index, container);
    case K::HScrollBar: return Add<HScrollBar>(name, row.index, container);
    case K::VScrollBar: return Add<VScrollBar>(name, row.index, container);
    case K::Line: return Add<LineControl>(name, row.index, container);
    case K::DriveList: return Add<DriveList>(name, row.index, container);
    case K::DirList: return Add<DirList>(name, row.index, container);
  }
  // Reached only for a kind value outside the cases listed above.
  throw std::logic_error("Unknown control kind");
}

// Design values: no event runs while they are set.
void Form::ApplyDesign(Control& c, const ControlDef& row) {
  // Fields are written directly and then shown through the Apply and Show calls. An unset font
  // name, or a size of 0 or less, takes the form's font.
  c.fontName_ = row.fontName && *row.fontName ? row.fontName : fontName_;
  c.fontSize_ = row.fontSize > 0 ? row.fontSize : fontSize_;
  c.fontBold_ = row.bold;
  c.fontItalic_ = row.italic;
  c.ApplyFont();
  c.Move(row.left, row.top, row.width, row.height);
  c.foreColor_ = row.foreColor;
  c.backColor_ = row.backColor;
  c.ApplyColours();
  c.SetVisible(row.visible);
  c.SetEnabled(row.enabled);
  c.SetTabIndex(row.tabIndex);
  c.SetToolTipText(row.toolTip ? row.toolTip : "");
  const std::string caption = row.caption ? row.caption : "";
  if (auto* x = dynamic_cast<Label*>(&c)) {
    x->SetAlignment(row.alignment);
    // A border style below 0 means unset: labels get none, while text boxes and pictures get fixed
    // single.
    x->SetBorderStyle(row.borderStyle < 0 ? kBorderNone : row.borderStyle);
    x->SetAutoSize(row.autoSize);
    x->SetCaption(caption);
  } else if (auto* x = dynamic_cast<Frame*>(&c)) {
    x->SetCaption(caption);
  } else if (auto* x = dynamic_cast<TextBox*>(&c)) {
    // The text is stored and then shown, rather than going through a setter.
    x->text_ = caption;
    x->ShowText();
    x->SetAlignment(row.alignment);
    x->SetBorderStyle(row.borderStyle < 0 ? kBorderFixedSingle : row.borderStyle);
    x->SetLocked(row.locked);
    x->SetMaxLength(row.maxLength);
    x->SetGridCell(row.gridCell);
  } else if (auto* x = dynamic_cast<CommandButton*>(&c)) {
    x->SetCaption(caption);
    if (row.isDefault) x->SetDefault(true);
    if (row.isCancel) x->SetCancel(true);
  } else if (auto* x = dynamic_cast<OptionButton*>(&c)) {
    x->SetCaption(caption);
    // Any non-zero value in the row turns the option button on.
    x->value_ = row.value != 0;
    x->ShowValue();
  } else if (auto* x = dynamic_cast<CheckBox*>(&c)) {
    x->SetCaption(caption);
    x->value_ = row.value;
    x->ShowValue();
  } else if (auto* x = dynamic_cast<ScrollBar*>(&c)) {
    x->min_ = row.min;
    x->max_ = row.max;
    // Changes below 1 become 1. The value is clamped between min and max in either order: min 10,
    // max 0 and value 20 give 10.
    x->smallChange_ = std::max(1, row.smallChange);
    x->largeChange_ = std::max(1, row.largeChange);
    x->value_ = std::clamp(row.value, std::min(row.min, row.max), std::max(row.min, row.max));
    x->ShowRange();
  } else if (auto* x = dynamic_cast<LineControl*>(&c)) {
    // A line's colour comes from the row's fore colour; an unset fore colour gives 0.
    x->SetBorderColor(row.foreColor == kDefaultColour ? 0 : row.foreColor);
    x->SetBorderWidth(row.borderWidth);
    x->x1_ = row.x1;
    x->y1_ = row.y1;
    x->x2_ = row.x2;
    x->y2_ = row.y2;
    x->Place();
  } else if (auto* x = dynamic_cast<PictureBox*>(&c)) {
    x->SetBorderStyle(row.borderStyle < 0 ? kBorderFixedSingle : row.borderStyle);
  }
}

void Form::Build(std::span<const ControlDef> rows) {
  for (const ControlDef& row : rows) {
    ApplyDesign(Create(row), row);
    // The row is kept so that ResetToDesign can restore these values and tell designed controls
    // from those loaded at run time.
    design_.push_back(row);
  }
}

// A new array element like `from`: same container and properties, hidden.
Control& Form::CloneControl(const Control& from, int index) {
  // The row's string pointers point into these locals and into `from`, which outlive Create and
  // ApplyDesign.
  const std::string caption = CaptionOf(from);
  const std::string parent = from.Container() ? from.Container()->Name() : "";
  ControlDef row;
  row.name = from.Name().c_str();
  row.index = index;
  row.kind = from.Kind();
  row.parent = parent.c_str();
  row.parentIndex = from.Container() ? from.Container()->Index() : -1;
  row.left = from.Left();
  row.top = from.Top();
  row.width = from.Width();
  row.height = from.Height();
  row.caption = caption.c_str();
  row.fontName = from.FontName().c_str();
  row.fontSize = from.FontSize();
  row.bold = from.FontBold();
  row.italic = from.FontItalic();
  row.foreColor = from.ForeColor();
  row.backColor = from.BackColor();
  // The clone is hidden whatever `from` shows. Fields not copied here, such as Default, Cancel or
  // a value, keep what a default ControlDef holds.
  row.visible = false;
  row.enabled = from.Enabled();
  row.tabIndex = from.TabIndex();
  row.toolTip = from.ToolTipText().c_str();
  if (auto* x = dynamic_cast<const TextBox*>(&from)) {
    row.multiLine = x->MultiLine();
    row.locked = x->Locked();
    row.maxLength = x->MaxLength();
    row.gridCell = x->GridCell();
    row.alignment = x->Alignment();
    row.borderStyle = x->BorderStyle();
  } else if (auto* x = dynamic_cast<const Label*>(&from)) {
    row.alignment = x->Alignment();
    row.borderStyle = x->BorderStyle();
    row.autoSize = x->AutoSize();
  } else if (auto* x = dynamic_cast<const ScrollBar*>(&from)) {
    row.min = x->Min();
    row.max = x->Max();
    row.smallChange = x->SmallChange();
    row.largeChange = x->LargeChange();
  } else if (auto* x = dynamic_cast<const LineControl*>(&from)) {
    row.x1 = x->X1();
    row.y1 = x->Y1();
    row.x2 = x->X2();
    row.y2 = x->Y2();
    row.borderWidth = x->BorderWidth();
    // For a line, the row's fore colour carries its border colour, because ApplyDesign reads it
    // from there.
    row.foreColor = x->BorderColor();
  }
  // The row is not added to design_, so the clone is treated as loaded at run time and is removed
  // by the next ResetToDesign.
  Control& c = Create(row);
  ApplyDesign(c, row);
  return c;
}

void Form::Remove(Control& c) {
  // A control that still contains others cannot be removed; this throws and changes nothing.
  for (const auto& other : controls_)
    if (other->Container() == &c) throw std::logic_error("Control " + Describe(c.Name(), c.Index()) + " still holds controls");
  // Pointers the form holds are cleared, the array forgets the element, and the name entry goes.
  // Only then is the control destroyed.
  if (focus_ == &c) focus_ = nullptr;
  if (defaultButton_ == &c) defaultButton_ = nullptr;
  if (cancelButton_ == &c) cancelButton_ = nullptr;
  if (c.Index() >= 0) {
    auto it = arrays_.find(c.Name());
    if (it != arrays_.end()) it->second->Forget(c.Index());
  }
  byName_.erase({c.Name(), c.Index()});
  const QScopedValueRollback syncing(syncingQt_, true);  // deleting a focused widget makes Qt move its focus
  // syncingQt_ is true while the control is destroyed, so Qt moving its focus away is only
  // resynced, and raises no focus event.
  std::erase_if(controls_, [&](const auto& p) { return p.get() == &c; });
}

// True only the first time a task name is asked for since the last ResetToDesign.
bool Form::FirstRunOf(const std::string& task) { return tasksRun_.insert(task).second; }

void Form::ResetToDesign() {
  tasksRun_.clear();
  std::vector<Control*> loadedAtRunTime;
  // A control with no design row of the same name and index was loaded at run time.
  for (const auto& c : controls_) {
    const bool designed = std::any_of(design_.begin(), design_.end(), [&](const ControlDef& r) {
      return c->Name() == r.name && c->Index() == r.index;
    });
    if (!designed) loadedAtRunTime.push_back(c.get());
  }
  // These are removed in reverse order of making, so contents made after their containers go
  // first. Remove throws if one of them still holds a control.
  for (auto it = loadedAtRunTime.rbegin(); it != loadedAtRunTime.rend(); ++it) Remove(**it);
  // Find cannot return null here, because every design row was made by Build and is never removed
  // by this reset.
  for (const ControlDef& row : design_) ApplyDesign(*Find(row.name, row.index), row);
  for (const MenuDef& row : menuDesign_) ApplyMenuDesign(menu(row.name, row.index), row);
}

// ---- menus

MenuItem& Form::AddMenu(const std::string& name, const std::string& caption, MenuItem* parent, int index) {
  auto item = std::unique_ptr<MenuItem>(new MenuItem(*this, parent, name, index, caption));
  MenuItem& ref = *item;
  RegisterMenu(std::move(item));
  window_->Relayout();
  return ref;
}

void Form::RegisterMenu(std::unique_ptr<MenuItem> item) {
  const auto key = std::make_pair(item->Name(), item->Index());
  // Menu items use the same name-and-index key as controls, in a separate map.
  if (menusByName_.count(key)) throw std::logic_error("Menu " + Describe(key.first, key.second) + " made twice");
  MenuItem& m = *item;
  menus_.push_back(std::move(item));
  menusByName_[key] = &m;
  // An index of 0 or more makes the item an element of a MenuItem array of that name.
  if (m.Index() >= 0) ArrayFor<MenuItem>(m.Name()).Adopt(&m, m.Index());
}

MenuItem& Form::menu(const std::string& name, int index) const {
  auto it = menusByName_.find({name, index});
  // Unlike Find, a missing item throws instead of returning null.
  if (it == menusByName_.end()) throw std::logic_error("No menu " + Describe(name, index) + " on form " + name_);
  return *it->second;
}

void Form::ApplyMenuDesign(MenuItem& m, const MenuDef& row) {
  m.SetCaption(row.caption ? row.caption : "");
  m.SetChecked(row.checked);
  m.SetEnabled(row.enabled);
  m.SetVisible(row.visible);
  window_->Relayout();
}

void Form::BuildMenus(std::span<const MenuDef> rows) {
  for (const MenuDef& row : rows) {
    // A parent must have been made by an earlier row, or menu() throws.
    MenuItem* parent = row.parent && *row.parent ? &menu(row.parent, row.parentIndex) : nullptr;
    MenuItem& m = AddMenu(row.name, row.caption ? row.caption : "", parent, row.index);
    ApplyMenuDesign(m, row);
    menuDesign_.push_back(row);
  }
}

// The clone keeps the parent, caption and flags of `from`. It is not added to menuDesign_.
MenuItem& Form::CloneMenu(const MenuItem& from, int index) {
  MenuItem& m = AddMenu(from.Name(), from.Caption(), from.Parent(), index);
  m.SetChecked(from.Checked());
  m.SetEnabled(from.Enabled());
  m.SetVisible(from.Visible());
  return m;
}

void Form::Remove(MenuItem& m) {
  // An item that still holds items cannot be removed.
  if (!m.Items().empty()) throw std::logic_error("Menu " + Describe(m.Name(), m.Index()) + " still holds items");
  if (m.Index() >= 0) {
    auto it = arrays_.find(m.Name());
    if (it != arrays_.end()) it->second->Forget(m.Index());
  }
  menusByName_.erase({m.Name(), m.Index()});
  std::erase_if(menus_, [&](const auto& p) { return p.get() == &m; });
  window_->Relayout();
}

void Form::PopupMenu(MenuItem& menu) {
  std::vector<PopupMenuItem> items;
  for (const MenuItem* m : menu.Items())
    items.push_back({m->Caption(), m->Checked(), m->IsEnabledInMenu(), m->Visible(), m->IsSeparator()});
  // The host returns the position chosen, or a negative number when nothing is chosen; a position
  // outside the list is ignored.
  const int chosen = host_.PopupMenu(items);
  if (chosen < 0 || chosen >= static_cast<int>(menu.Items().size())) return;
  MenuItem* item = menu.Items()[static_cast<size_t>(chosen)];
  // Only an item that is visible is clicked.
  if (item->Visible()) item->click();
}

bool Form::PressDefaultOrCancel(int keyCode) {
  // Enter picks the default button, Escape the cancel button, and any other key picks none.
  CommandButton* button = keyCode == kKeyReturn ? defaultButton_ : keyCode == kKeyEscape ? cancelButton_ : nullptr;
  // The button must show and be enabled up to the form; otherwise the result is false and the key
  // goes on.
  if (!button || !button->IsShowing() || !button->IsEnabledInForm()) return false;
  // A button under a frame opened over its own (a database browser over the
  // data-service dialog) is out of the user's sight: the keys are not its.
  if (!FramesInFront(button).empty()) return false;
  button->click();
  return true;
}

// ---- focus

void Form::MoveFocus(Control* to) {
  // A target that cannot take the focus, is disabled in the form or is hidden is refused, and the
  // focus stays where it is. nullptr is accepted and clears the focus.
  if (to && (!to->CanTakeFocus() || !to->IsEnabledInForm() || !to->IsShowing())) return;
  // Moving to the control that already has the focus raises no events and only resyncs Qt.
  if (to == focus_) {
    SyncQtFocus();
    return;
  }
  if (focusBusy_) {
    // Inside a LostFocus or GotFocus handler: the focus moves, no events.
    focus_ = to;
    SyncQtFocus();
    return;
  }
  // focusBusy_ blocks nested events. GotFocus runs only if the LostFocus handler left focus_ on
  // the target: if it moved the focus to C instead, C ends up with the focus and no GotFocus runs.
  focusBusy_ = true;
  Control* from = focus_;
  focus_ = to;
  if (from) from->RaiseLostFocus();
  if (to && focus_ == to) to->RaiseGotFocus();
  focusBusy_ = false;
  SyncQtFocus();
}

void Form::DropFocus() {
  // Clears the focus with no LostFocus event.
  focus_ = nullptr;
  SyncQtFocus();
}

// Qt's focus goes where the form has it: to the active control, or, while
// no control that can have it has it, to the window itself, so that no
// control takes keys that the form does not know of.
void Form::SyncQtFocus() {
  // syncingQt_ is true only for this call. Qt focus changes made here come back to QtMovesFocusOn
  // as resyncs, not as user moves.
  const QScopedValueRollback syncing(syncingQt_, true);
  if (focus_ && focus_->widget() && focus_->IsShowing() && focus_->IsEnabledInForm())
    focus_->widget()->setFocus(Qt::OtherFocusReason);
  else if (window_->focusWidget() != window_.get())
    window_->setFocus(Qt::OtherFocusReason);
}

void Form::QtMovesFocusOn(bool next) {
  // Outside a sync, Qt moving the focus is treated as a Tab: the next control gets the focus, or
  // the previous one when next is false, through MoveFocus and its events.
  if (syncingQt_)
    SyncQtFocus();  // the program hid or disabled the control with the focus
  else
    MoveFocus(NextInTabOrder(focus_, !next));
}

namespace {

// The control's ancestor that lies on the form itself.
const Control* TopLevelOf(const Control* c) {
  while (c->Container()) c = c->Container();
  return c;
}

struct FormRect {
  float left, top, right, bottom;
  // The comparisons are strict, so edges that only touch do not overlap: a rectangle ending at 100
  // and one starting at 100 do not overlap.
  bool Overlaps(const FormRect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// The control's rectangle in the form's own twips.
FormRect RectOnForm(const Control* c) {
  // Each container's Left and Top are added in turn: a control at 120 in a frame at 500 lies at
  // 620 on the form.
  float left = c->Left(), top = c->Top();
  for (const Control* p = c->Container(); p; p = p->Container()) {
    left += p->Left();
    top += p->Top();
  }
  return {left, top, left + c->Width(), top + c->Height()};
}

}  // namespace

std::vector<const Control*> Form::FramesInFront(const Control* c) const {
  const Control* own = TopLevelOf(c);
  const FormRect rect = RectOnForm(c);
  std::vector<const Control*> above;
  bool afterOwn = false;  // frames made later lie on top
  // controls_ keeps the order of making, because erase_if keeps the order of the rest. Only
  // showing frames that lie on the form, come after c's top-level control and overlap c count.
  for (const auto& x : controls_) {
    if (x.get() == own) afterOwn = true;
    else if (afterOwn && !x->Container() && x->Kind() == ControlKind::Frame && x->IsShowing() && RectOnForm(x.get()).Overlaps(rect))
      above.push_back(x.get());
  }
  return above;
}

bool Form::CoversOthers(const Control* frame) const {
  const FormRect rect = RectOnForm(frame);
  for (const auto& x : controls_) {
    // The scan stops at the first control that belongs to the frame's own tree. Only controls made
    // earlier that take the focus, show and overlap the frame count.
    if (TopLevelOf(x.get()) == frame) return false;  // only what was made before lies under it
    if (x->CanTakeFocus() && x->IsShowing() && RectOnForm(x.get()).Overlaps(rect)) return true;
  }
  return false;
}

Control* Form::NextInTabOrder(Control* from, bool backwards) const {
  // Within a working frame (a frame over other controls, such as the problem
  // definition or a database frame) the focus stays in it; nowhere does it
  // reach a control that a frame made later covers.
  const Control* scope = from ? TopLevelOf(from) : nullptr;
  // The scope is kept only when from's top-level control is a frame that covers other controls.
  if (scope && (scope->Kind() != ControlKind::Frame || !CoversOthers(scope))) scope = nullptr;
  std::vector<Control*> order;
  for (const auto& c : controls_) {
    if (!c->CanTakeFocus() || !c->IsEnabledInForm() || !c->IsShowing()) continue;
    if ((scope && TopLevelOf(c.get()) != scope) || !FramesInFront(c.get()).empty()) continue;
    order.push_back(c.get());
  }
  // stable_sort keeps the order of making among controls with equal TabIndex values.
  std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  if (order.empty()) return nullptr;
  auto it = std::find(order.begin(), order.end(), from);
  // A `from` that is not in the order, whether nullptr or now left out, gives the first control,
  // or the last when going backwards.
  if (it == order.end()) return backwards ? order.back() : order.front();
  const auto n = static_cast<std::ptrdiff_t>(order.size());
  const auto pos = it - order.begin();
  // The order wraps around. With 3 controls, forwards from position 2 gives (2+1)%3 = 0, and
  // backwards from 0 gives (0+2)%3 = 2.
  return order[static_cast<size_t>((pos + (backwards ? n - 1 : 1)) % n)];
}
