/*
 * Edits one UTF-8 string from the frame's typed input while the field has focus. Update appends
 * and deletes, Refresh mirrors the string into the label and placeholder, and the signals fire
 * after that, so handlers see the display up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
bool Accepts(ContentType t, char c, const std::string& cur) {
  switch (t) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      // A minus counts only as the first character: typing 1-2 leaves 12.
      return (c >= '0' && c <= '9') || (c == '-' && cur.empty());
    case ContentType::DecimalNumber:
      return (c >= '0' && c <= '9') || (c == '-' && cur.empty()) || (c == '.' && cur.find('.') == std::string::npos);
  }
  return true;
}
size_t Utf8Length(const std::string& s) {
  size_t n = 0;
  // Continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts as one.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
}  // namespace

void InputField::SetText(const std::string& t) {
  text_ = t;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::Focus() {
  if (!interactable) return;
  focused_ = true;
  caretTime_ = 0;
  Refresh();
}

void InputField::EndEdit() {
  // This guard limits onEndEdit to one call per focus, even when OnDisable follows Return.
  if (!focused_) return;
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  caretTime_ += Time::unscaledDeltaTime();
  auto& in = context().Get<InputState>();
  bool changed = false;
  for (char c : in.text()) {
    // A limit of 0 or less means unlimited.
    if (characterLimit > 0 && static_cast<int>(Utf8Length(text_)) >= characterLimit) break;
    if (Accepts(contentType, c, text_)) {
      text_.push_back(c);
      changed = true;
    }
  }
  if (in.KeyDown(KeyCode::Backspace) && !text_.empty()) {
    // Drop one whole UTF-8 character.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    changed = true;
  }
  if (changed) {
    Refresh();
    onValueChanged.Invoke(text_);
  }
  // Return comes last so that onEndEdit includes characters typed in the same frame.
  if (in.KeyDown(KeyCode::Return)) EndEdit();
}

void InputField::OnDisable() {
  if (focused_) EndEdit();
}

void InputField::Refresh() {
  // The caret exists only in the label; text_ never contains it.
  if (textComponent) textComponent->text = text_ + (focused_ ? "|" : "");
  if (placeholder) placeholder->gameObject()->SetActive(text_.empty() && !focused_);
}

}  // namespace engine
