#pragma once
// One-line text entry. A press focuses it; typed text appends, Backspace deletes, Return or a
// press elsewhere ends the edit and fires onEndEdit with the text.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Behaviour {
 public:
  std::string text() const { return text_; }
  void SetText(const std::string& t);
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  bool interactable = true;
  Signal<std::string> onEndEdit;
  Signal<std::string> onValueChanged;

  bool isFocused() const { return focused_; }
  void Focus();
  void EndEdit();
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  std::string text_;
  bool focused_ = false;
  float caretTime_ = 0;
};

}  // namespace engine
