#include "platform/ui/handler_scope.h"

#include "platform/ui/form.h"

namespace {

// Handlers run on the one thread of the windows.
int depth = 0;

}  // namespace

HandlerScope::HandlerScope(Form& form) : form_(form) { ++depth; }

HandlerScope::~HandlerScope() {
  // Still counted while afterHandlers runs: what it sets off is nested.
  if (depth == 1 && form_.afterHandlers) form_.afterHandlers();
  --depth;
}
