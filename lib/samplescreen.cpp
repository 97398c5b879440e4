#include "lib/samplescreen.h"

#include "lib/textfmt.h"

namespace qx {

DipAngles DipForm(const SampleHeader& h) {
  float bdda = h.strike + 90;
  if (bdda > 360) bdda -= 360;
  return {h.alpha, 0 - h.beta, bdda, h.dip};
}

float StrikeOfBdda(float bdda) {
  const float strike = bdda - 90;
  return strike < 0 ? strike + 360 : strike;
}

std::string SampleTitle(std::int16_t number, const SampleHeader& h) {
  return StrForm(number) + ". " + h.name + "    " + h.identification;
}

std::string OrientationLine(const SampleHeader& h, OrientationForm form) {
  const float volume = h.volume * 1e6f;
  if (form == OrientationForm::kDip) {
    const DipAngles d = DipForm(h);
    return Using(" cdda=###.#   cd=###.#   bdda=###.#   bd=###.#   v=##.#E-6m3",
                 {d.cdda, d.cd, d.bdda, d.bd, volume});
  }
  return Using(" \xE0=###.#   \xE1=###.#   s=###.#   d=###.#   v=##.#E-6m3",
               {h.alpha, h.beta, h.strike, h.dip, volume});
}

void PrintStepHeadings(Console& c, std::string_view first) {
  c.Colour(colours::kBlue);
  c.Print(first);
  c.Print(" Xc [Am\xFD]  Yc [Am\xFD]  Zc [Am\xFD]\xBA MAG[A/m]\xBA");
  c.Print(" Dg [\xF8] Ig \xBA Ds [\xF8] Is \xBA \xE0" "95\xBA");
  c.Colour(colours::kBrown);
  c.NewLine();
}

std::string StepColumns(const Step& s) {
  return Using("##.##^^^^ ##.##^^^^ ##.##^^^^\xBA", {s.x, s.y, s.z}) +
         Using("##.##^^^^\xBA", {s.mag}) + Using("###.# ###.#\xBA", {s.dg, s.ig}) +
         Using("###.# ###.#\xBA", {s.ds, s.is}) + Using("##.#\xBA", {s.a95});
}

}  // namespace qx
