/*
 * Stands in for a page's window in tests. Each control exists only as entries in public maps keyed
 * by control id, which tests read and write directly. Pages write through the WindowControls
 * overrides. Tests play the user through Retype, Choose, ClickRadio and the other user methods,
 * which change the maps and then run the handler the page bound for that control and event. Bind
 * must run before any notification is wanted, because Fire looks only in what Bind stored. File
 * dialogs answer from the fileAnswers queue, and sent messages are only recorded.
 */
#pragma once
// An in-memory window for the page logic: controls spring into being when
// first touched; code-set edit texts fire Change as the platform does; the
// user actions fire the notifications a user's action would.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "modeltool/logic/pages/PacketPage.h"

namespace kv::ui::pages::test {

class FakeWindow : public logic::pages::WindowControls {
 public:
  std::map<int, std::string> texts;
  std::map<int, int> selections;
  std::map<int, bool> hidden, disabled, checked;
  std::map<int, int> limits, positions;
  std::map<int, logic::pages::PixelRect> rects;
  std::vector<logic::pages::PageMessage> messages;
  // Each call to Send, as (message, w, l), in call order.
  std::vector<std::tuple<unsigned, std::uintptr_t, std::intptr_t>> sent;
  // Answers for successive ChooseOpenFile calls, front first; an empty optional plays a cancelled
  // dialog.
  std::deque<std::optional<std::string>> fileAnswers;
  std::vector<std::string> fileFilters;
  // Returned by ClientSize; it stays {0, 0} unless a test sets it.
  std::pair<int, int> clientSize{0, 0};
  int redraws = 0;

  void Bind(const std::vector<logic::pages::Binding>& bindings) {
    // A later binding for the same control and event replaces the earlier one, so each pair runs
    // at most one handler.
    for (const logic::pages::Binding& b : bindings) handlers_[{b.id, b.event}] = b.handler;
  }

  // --- the user ---
  void Retype(int id, const std::string& text) {
    texts[id] = text;
    Fire(id, logic::pages::Event::Change);
  }
  void Leave(int id) { Fire(id, logic::pages::Event::KillFocus); }
  void TypeAndLeave(int id, const std::string& text) {
    Retype(id, text);
    Leave(id);
  }
  void Choose(int id, int index) {
    selections[id] = index;
    Fire(id, logic::pages::Event::SelChange);
  }
  // Clicks a radio of the group `group` (checks it, clears the others).
  void ClickRadio(int id, const std::vector<int>& group) {
    for (int other : group) checked[other] = other == id;
    Fire(id, logic::pages::Event::Clicked);
  }
  void Click(int id) { Fire(id, logic::pages::Event::Clicked); }

  // A control never shown or hidden counts as shown, and one never enabled or disabled counts as
  // enabled, so untouched controls start visible and active.
  bool Shown(int id) const { return !hidden.count(id) || !hidden.at(id); }
  bool Enabled(int id) const { return !disabled.count(id) || !disabled.at(id); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
  }

  // --- WindowControls ---
  std::string Text(int id) const override { return texts.count(id) ? texts.at(id) : std::string(); }
  void SetText(int id, std::string_view text) override {
    texts[id] = std::string(text);
    Fire(id, logic::pages::Event::Change);
  }
  void Show(int id, bool show) override { hidden[id] = !show; }
  void Enable(int id, bool enable) override { disabled[id] = !enable; }
  void SetLimitText(int id, int maxChars) override { limits[id] = maxChars; }
  // -1 stands for a list in which nothing has been selected yet.
  int CurSel(int id) const override { return selections.count(id) ? selections.at(id) : -1; }
  // Unlike Choose and ClickRadio, SetCurSel and SetCheck fire nothing, so selections set by code
  // do not re-enter page handlers; among the setters only SetText notifies.
  void SetCurSel(int id, int index) override { selections[id] = index; }
  bool IsChecked(int id) const override { return checked.count(id) && checked.at(id); }
  void SetCheck(int id, bool on) override { checked[id] = on; }
  void SetRange(int, int, int) override {}
  void SetPos(int id, int pos) override { positions[id] = pos; }
  std::pair<int, int> ClientSize() const override { return clientSize; }
  logic::pages::PixelRect ControlRect(int id) const override { return rects.count(id) ? rects.at(id) : logic::pages::PixelRect{}; }
  void Redraw() override { ++redraws; }
  void ShowMessage(const logic::pages::PageMessage& message) override { messages.push_back(message); }
  std::optional<std::string> ChooseOpenFile(const std::string& filter) override {
    fileFilters.push_back(filter);
    // An empty queue acts as a cancel; the filter is recorded either way, so tests can check it
    // after a cancel too.
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
  std::intptr_t Send(unsigned message, std::uintptr_t w, std::intptr_t l) override {
    sent.emplace_back(message, w, l);
    return 0;
  }

 private:
  // Controls with no handler for the event are passed over silently, so firing on an unbound id
  // does nothing.
  void Fire(int id, logic::pages::Event event) {
    auto it = handlers_.find({id, event});
    if (it != handlers_.end()) it->second();
  }
  std::map<std::pair<int, logic::pages::Event>, std::function<void()>> handlers_;
};

}  // namespace kv::ui::pages::test
