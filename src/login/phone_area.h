#pragma once

#include <string>
#include <vector>

#include "data/json_members.h"
#include "engine/canvas/ui_text.h"
#include "engine/scene/fields.h"

// A list of dial codes. No form opens one: the dial code is the label that the template gives.
namespace corvane {

struct AreaMdel {
  std::string name;
  std::string dial_code;
  std::string code;

  CORVANE_JSON_MEMBERS(AreaMdel, name, dial_code, code)
};

struct PhoneAreaModel {
  std::vector<AreaMdel> area;

  CORVANE_JSON_MEMBERS(PhoneAreaModel, area)
};

class OnPhoneAreaInterface : public Tracked {
 public:
  virtual void OnPhoneAreaCellClick(const AreaMdel& model) = 0;
};

class PhoneAreaCell : public Component {
 public:
  void ScrollCellUpdate(const AreaMdel& model) {
    areaText->text = model.name;
    codeText->text = "+" + model.dial_code;
    _aModel = model;
  }

  void onCellClick() {
    if (areaInterface) areaInterface->OnPhoneAreaCellClick(_aModel);
  }

  void Describe(Fields& fields) override {
    fields.Add("areaText", areaText);
    fields.Add("codeText", codeText);
    fields.AddHandler("onCellClick", &PhoneAreaCell::onCellClick);
  }

  Ref<OnPhoneAreaInterface> areaInterface;

 private:
  Ref<UiText> areaText;
  Ref<UiText> codeText;
  AreaMdel _aModel;
};

}  // namespace corvane
