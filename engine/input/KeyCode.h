/*
 * Lists the keys input can report, with None meaning no key.
 */
#pragma once

namespace engine {

enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  F11,
  F12,
  Left,
  Right,
  Up,
  Down,
  Num1,
  Num2,
  Num3,
  M,
  A,
  N,
  Tab,
  Question
};

}  // namespace engine
