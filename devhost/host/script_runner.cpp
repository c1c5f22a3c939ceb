#include "host/script_runner.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "host/face_performance.h"
#include "host/messages.h"

namespace corvane::devhost {
namespace {

/// A text as it is; any other value as its JSON.
std::string TextOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : WriteJson(value);
}

std::string OptionalText(const Json& line, const char* key) {
  return line.contains(key) && !line[key].is_null() ? TextOf(line[key]) : std::string();
}

int CodeOf(const Json& line, int usual) { return JsonToInt(line.value("code", Json(usual))); }

bool FlagOf(const Json& line, const char* key, bool usual) {
  const Json flag = line.value(key, Json(usual));
  if (!flag.is_boolean()) Fail("\"{}\" is {}, not true or false", key, WriteJson(flag));
  return flag;
}

bool Draws(const Json& line) { return FlagOf(line, "draw", true); }

const Json& ListOf(const Json& value) {
  if (!value.is_array()) Fail("{} is not a list", WriteJson(value));
  return value;
}

/// `[x, y]`, or the label of a widget.
Point PointOf(DevHost& host, const Json& value) {
  if (value.is_string()) {
    const auto widget = FindWidget(host.module().Inspect(), value.get<std::string>());
    if (!widget) Fail("no widget {} is on screen", WriteJson(value));
    return CentreOf(*widget);
  }
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    Fail("{} is not [x, y]", WriteJson(value));
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

struct Command {
  const char* key;
  void (*run)(DevHost& host, const Json& value, const Json& line);
};

/// The commands of one line run in this order.
constexpr Command kCommands[] = {
    {"hold", [](DevHost& host, const Json& value,
                const Json&) { host.Hold(ListOf(value).get<std::vector<std::string>>()); }},
    {"message",
     [](DevHost& host, const Json& value, const Json& line) {
       host.Send(TextOf(value), OptionalText(line, "trans"), CodeOf(line, 0));
     }},
    {"face",
     [](DevHost& host, const Json& value, const Json&) {
       if (value.get<double>() < 0) Fail("the performance begins at 0 seconds");
       host.Send(FaceMessage(PerformFace(value.get<double>())).dump());
     }},
    {"store", [](DevHost& host, const Json& value, const Json&) { host.Store(TextOf(value)); }},
    {"release", [](DevHost& host, const Json& value, const Json&) { host.Release(TextOf(value)); }},
    {"lose", [](DevHost& host, const Json& value, const Json&) { host.Lose(TextOf(value)); }},
    {"reply",
     [](DevHost& host, const Json& value, const Json& line) {
       host.Answer(TextOf(value), {CodeOf(line, 200), TextOf(line.value("body", Json("")))});
     }},
    {"touch",
     [](DevHost& host, const Json& value, const Json&) {
       std::vector<Point> fingers;
       for (const Json& finger : ListOf(value)) fingers.push_back(PointOf(host, finger));
       host.Touch(fingers);
     }},
    {"tap", [](DevHost& host, const Json& value,
               const Json& line) { host.Tap(PointOf(host, value), Draws(line)); }},
    {"type", [](DevHost& host, const Json& value, const Json&) { host.Type(TextOf(value)); }},
    {"step",
     [](DevHost& host, const Json& value, const Json& line) {
       if (JsonToInt(value) < 0) Fail("{} frames cannot be run", WriteJson(value));
       host.Step(JsonToInt(value), Draws(line));
     }},
    {"screenshot", [](DevHost& host, const Json& value,
                      const Json&) { host.SaveScreenshot(value.get<std::string>()); }},
};

Json Describe(const api::Snapshot::Widget& widget) {
  Json entry = {{"name", widget.name},
                {"form", widget.form},
                {"rect", {widget.x, widget.y, widget.width, widget.height}}};
  if (widget.text) entry["text"] = *widget.text;
  if (widget.image) entry["image"] = *widget.image;
  if (widget.click) entry["click"] = *widget.click;
  return entry;
}

Json Describe(const api::Snapshot& state) {
  Json widgets = Json::array();
  for (const auto& widget : state.widgets) widgets.push_back(Describe(widget));
  Json entities = Json::array();
  for (const auto& [id, logic, type, scale] : state.entities) {
    const double rounded = std::round(scale * 1e6) / 1e6;  // 0.2, not 0.20000000298
    entities.push_back({{"id", id}, {"logic", logic}, {"type", type}, {"scale", rounded}});
  }
  return {{"procedure", state.procedure},
          {"forms", state.forms},
          {"widgets", widgets},
          {"entities", entities},
          {"stats",
           {{"objects", state.stats.objects},
            {"textures", state.stats.textures},
            {"draw_calls", state.stats.drawCalls},
            {"triangles", state.stats.triangles}}}};
}

}  // namespace

ScriptRunner::ScriptRunner(DevHost& host) : host_(host) {
  host_.onSent = [this](const Sent& sent) { Note(sent); };
}

ScriptRunner::~ScriptRunner() { host_.onSent = nullptr; }

std::string ScriptRunner::Run(std::string_view line) {
  Json answer = {{"sent", nullptr}};
  try {
    CarryOut(ParseJson(line), answer);
  } catch (const std::exception& error) {
    answer["error"] = error.what();
  }
  answer["sent"] = std::exchange(sent_, Json::array());
  return WriteJson(answer);
}

void ScriptRunner::Play(std::istream& input, std::ostream& output) {
  for (std::string line; std::getline(input, line);) output << Run(line) << '\n' << std::flush;
}

void ScriptRunner::CarryOut(const Json& line, Json& answer) {
  if (!line.is_object()) Fail("the line is not a JSON object");
  bool understood = line.empty() || line.contains("state");
  for (const auto& [key, run] : kCommands) {
    if (!line.contains(key)) continue;
    understood = true;
    try {
      run(host_, line[key], line);
    } catch (const std::exception& error) {
      Fail("\"{}\": {}", key, error.what());
    }
  }
  if (!understood) Fail("unknown command \"{}\"", line.begin().key());
  if (FlagOf(line, "state", false)) answer["state"] = Describe(host_.module().Inspect());
}

void ScriptRunner::Note(const Sent& sent) {
  Json entry;
  switch (sent.kind) {
    case Sent::Kind::Message:
      entry = {{"kind", "message"}, {"trans", sent.trans}};
      break;
    case Sent::Kind::Request:
      entry = {{"kind", "request"}, {"trans", sent.trans}, {"api", sent.api}};
      break;
    case Sent::Kind::Report:
      entry = {{"kind", "report"}, {"type", sent.type}};
      break;
  }
  entry["json"] = sent.json;
  sent_.push_back(std::move(entry));
}

}  // namespace corvane::devhost
