#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/io/asset.h"
#include "engine/scene/handler.h"
#include "engine/scene/scene_object.h"

namespace corvane {

/// One value of a template, with what it takes to resolve its references. Every reader throws an
/// `Error` for a value of the wrong kind.
struct FieldValue {
  const nlohmann::ordered_json& json;
  const AssetSet& assets;
  SceneObject* owner = nullptr;  ///< The object whose component is being filled in, if any.

  bool IsNull() const;
  bool IsText() const;
  bool IsList() const;
  std::string Text() const;
  std::vector<FieldValue> Elements() const;

  /// The object named "Name" or "Ancestor/Name", or "." for the owner: the first below the owner,
  /// else below its parent, and so on up to the template's root.
  SceneObject& FindObject() const;

  /// The handler named "Handler", on the owner or its nearest ancestor that has one, or
  /// "Object:Handler".
  BoundHandler FindHandler() const;

  template <class T>
  T As() const {
    T value{};
    ReadField(*this, value);
    return value;
  }
};

/// A signal that a template can bind to a handler by name, such as a button's click.
template <class... Args>
class BindableSignal : public Signal<Args...> {
 public:
  /// The handler that the template named; empty when it named none.
  std::string handlerName;
};

/// Passed to `Component::Describe`, which names each field and handler once for all purposes.
///
///     void Counter::Describe(Fields& fields) {
///       fields.Add("label", label_);
///       fields.AddHandler("OnClick", &Counter::OnClick);
///     }
///
/// A field may be anything with a `ReadField` overload, and any struct with a `Describe` of its
/// own.
class Fields {
 public:
  /// Fills `target` from a JSON object. Throws for a member that it does not name.
  template <class T>
  static void Read(const FieldValue& source, T& target) {
    Fields fields(source);
    if constexpr (std::is_base_of_v<Component, T>) fields.ReadEnabled(target);
    target.Describe(fields);
    fields.CheckAllKnown();
  }

  /// The handler that `component` offers under `name`, or an empty one.
  static BoundHandler FindHandler(Component& component, std::string_view name);

  /// Sets `value` when the template gives it, and says whether it did.
  template <class T>
  bool Add(std::string_view name, T& value) {
    return AddCustom(name, [&value](const FieldValue& source) { ReadField(source, value); });
  }

  /// An enumeration, written by the names in `choices`.
  template <class T>
  bool Add(std::string_view name, T& value,
           std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> choices) {
    return AddCustom(name, [&](const FieldValue& source) {
      const std::string text = source.Text();
      for (const auto& [choice, meaning] : choices) {
        if (choice == text) return void(value = meaning);
      }
      Fail("unknown choice '{}'", text);
    });
  }

  /// Calls `read(const FieldValue&)` when the template gives the field.
  template <class Reader>
  bool AddCustom(std::string_view name, Reader&& read) {
    const nlohmann::ordered_json* json = Take(name);
    if (!json) return false;
    try {
      read(FieldValue{*json, source_->assets, source_->owner});
    } catch (const std::exception& error) {
      Fail("field '{}': {}", name, error.what());
    }
    return true;
  }

  /// A method without an argument, or with a bool, int, float or text one.
  template <class Self, class... Arg>
  void AddHandler(std::string_view name, void (Self::*method)(Arg...)) {
    if (!asked_ || name != wanted_) return;
    found_ = [self = Ref<Self>(static_cast<Self*>(asked_)),
              method]([[maybe_unused]] const HandlerArgument& argument) {
      if (self) (self.Get()->*method)(std::get<Passed<Arg>>(argument)...);
    };
  }

 private:
  template <class Arg>
  using Passed = std::conditional_t<std::is_arithmetic_v<Arg>, Arg, std::string>;

  Fields() = default;
  explicit Fields(const FieldValue& source);

  const nlohmann::ordered_json* Take(std::string_view name);
  void ReadEnabled(Component& component);
  void CheckAllKnown() const;

  const FieldValue* source_ = nullptr;
  std::vector<const nlohmann::ordered_json*> taken_;
  Component* asked_ = nullptr;
  std::string_view wanted_;
  BoundHandler found_;
};

void ReadField(const FieldValue& source, bool& value);
void ReadField(const FieldValue& source, int& value);
void ReadField(const FieldValue& source, float& value);
void ReadField(const FieldValue& source, std::string& value);
/// A list of numbers, or one number for all components.
void ReadField(const FieldValue& source, Vec2& value);
void ReadField(const FieldValue& source, Vec3& value);
void ReadField(const FieldValue& source, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA" or a list of four numbers.
void ReadField(const FieldValue& source, Color& value);
void ReadField(const FieldValue& source, Ref<SceneObject>& value);

/// A component, by the name of its object.
template <class T>
void ReadField(const FieldValue& source, Ref<T>& value) {
  value = source.IsNull() ? nullptr : &source.FindObject().template Require<T>();
}

/// An asset, by its path.
template <class T>
void ReadField(const FieldValue& source, std::shared_ptr<T>& value) {
  value = source.IsNull() ? nullptr : source.assets.Get<std::remove_const_t<T>>(source.Text());
}

/// An enumeration, by its number.
template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
void ReadField(const FieldValue& source, T& value) {
  value = static_cast<T>(source.As<int>());
}

template <class T, class = decltype(&T::Describe)>
void ReadField(const FieldValue& source, T& value) {
  Fields::Read(source, value);
}

template <class T>
void ReadField(const FieldValue& source, std::optional<T>& value) {
  value = source.IsNull() ? std::nullopt : std::optional(source.As<T>());
}

template <class T>
void ReadField(const FieldValue& source, std::vector<T>& values) {
  values.clear();
  for (const FieldValue& element : source.Elements()) ReadField(element, values.emplace_back());
}

template <class... Args>
void ReadField(const FieldValue& source, BindableSignal<Args...>& signal) {
  if (source.IsNull()) return;
  const std::string text = source.Text();
  signal.handlerName = text.substr(text.rfind(':') + 1);
  signal.Add([handler = source.FindHandler()](Args... args) {
    using Given = std::tuple_element_t<0, std::tuple<std::decay_t<Args>..., std::monostate>>;
    using Held =
        std::conditional_t<std::is_convertible_v<Given, std::string_view>, std::string, Given>;
    handler(Held(args...));
  });
}

}  // namespace corvane
