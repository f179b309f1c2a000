#pragma once

class Form;

// Marks a handler of a form's control or menu running. When the outermost
// one returns (a user's command handled whole, however many handlers it ran
// in whatever windows), the form's afterHandlers runs, once. Handlers run
// from inside it, or from a message box or a modal window that a handler
// shows, are nested: they do not run it.
class HandlerScope {
 public:
  explicit HandlerScope(Form& form);
  ~HandlerScope();
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  Form& form_;
};
