/*
 * Turns the style tables into a plan: PlanSlot records a decoration for each style and queues a
 * job that later tailors, sews and adds it. Numbers run from 1 per gender and slot in table order,
 * and number 1 alone ships in the package and can be a default.
 */
#include "bake/wardrobe/wardrobe.h"

#include <fmt/format.h>

#include "bake/kit/assets.h"
#include "bake/wardrobe/styles.h"

namespace corvane::bake {
namespace {

void PlanSlot(Plan& plan, Slot slot, const char* stem, std::span<const Style> styles,
              DefaultIn firstIsDefaultIn) {
  std::map<Gender, int> counts;
  for (const Style& style : styles) {
    const int number = ++counts[style.gender];
    const Decoration item{
        .id = DecorationId(style.gender, slot, number),
        .title = style.title,
        .gender = style.gender,
        .slot = slot,
        .assetName = fmt::format("{0}_{1}_{1}_{2}", Prefix(style.gender), stem, style.code),
        .defaultIn = number == 1 ? firstIsDefaultIn : DefaultIn::Nowhere,
        .delivery = number == 1 ? Delivery::Package : Delivery::UpdateOnUse};
    plan.decorations.push_back(item);
    // The job runs after this loop has moved on, so it holds copies of the item and the tailor. A
    // fresh Garment per run keeps jobs independent.
    plan.jobs.push_back(
        {item.assetName, {"figure", "wardrobe"}, [item, tailor = style.tailor](Files& files) {
           Garment garment(item.gender);
           tailor(garment);
           AddPart(files, item, Sew(garment, item.slot, item.assetName));
         }});
  }
}

}  // namespace

void PlanWardrobe(Plan& plan) {
  PlanSlot(plan, Slot::Dress, "dress", Dresses(), DefaultIn::MiddleEast);
  PlanSlot(plan, Slot::Top, "top", Tops(), DefaultIn::Us);
  PlanSlot(plan, Slot::Bottom, "bottom", Bottoms(), DefaultIn::Us);
  PlanSlot(plan, Slot::Shoes, "shoes", Shoes(), DefaultIn::Everywhere);
}

}  // namespace corvane::bake
