#include "lib/editsub.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dirlist.h"
#include "lib/fnmaj.h"
#include "lib/loader.h"
#include "lib/rinput.h"
#include "lib/sampleio.h"
#include "lib/screentext.h"
#include "lib/stepname.h"
#include "lib/textfmt.h"

namespace qx {
namespace {

constexpr int kPageSteps = 10;
constexpr std::size_t kSampleNameLength = 8;
constexpr float kLargestMoment = 0.01f;  // A m^2, for either sign

// One orientation angle of the header choices: its key, question and
// limits, and how it is read from and written to the stored angles.
struct AngleField {
  char key;
  const char* prompt;
  float low, high;
  float (*get)(const SampleHeader&);
  void (*set)(SampleHeader&, float);
};

const AngleField kStoredAngles[] = {
    {'A', "alpha  [\xF8]", 0, 360, [](const SampleHeader& h) { return h.alpha; },
     [](SampleHeader& h, float v) { h.alpha = v; }},
    {'B', "beta  [\xF8]", -360, 360, [](const SampleHeader& h) { return h.beta; },
     [](SampleHeader& h, float v) { h.beta = v; }},
    {'S', "strike  [\xF8]", -180, 360, [](const SampleHeader& h) { return h.strike; },
     [](SampleHeader& h, float v) { h.strike = v; }},
    {'D', "dip  [\xF8]", -180, 180, [](const SampleHeader& h) { return h.dip; },
     [](SampleHeader& h, float v) { h.dip = v; }},
};

const AngleField kDipAngles[] = {
    {'A', "cdda  [\xF8]", 0, 360, [](const SampleHeader& h) { return DipForm(h).cdda; },
     [](SampleHeader& h, float v) { h.alpha = v; }},
    {'C', "cd  [\xF8]", -360, 360, [](const SampleHeader& h) { return DipForm(h).cd; },
     [](SampleHeader& h, float v) { h.beta = 0 - v; }},
    {'B', "bdda  [\xF8]", -180, 360, [](const SampleHeader& h) { return DipForm(h).bdda; },
     [](SampleHeader& h, float v) { h.strike = StrikeOfBdda(v); }},
    {'D', "bd  [\xF8]", -180, 180, [](const SampleHeader& h) { return DipForm(h).bd; },
     [](SampleHeader& h, float v) { h.dip = v; }},
};

const std::string kStepRule =
    "\xC4\xC4\xC4\xD7\xC4\xC4\xC4\xC4\xD7" + std::string(29, '\xC4') + "\xD7" +
    std::string(9, '\xC4') + "\xD7" + std::string(11, '\xC4') + "\xD7" +
    std::string(11, '\xC4') + "\xD7\xC4\xC4\xC4\xC4\xB6";
constexpr std::size_t kCommentColumn = 11;

// The rule under a step with its comment written over it from column 11,
// as the PC showed it (the rest of the rule stays).
std::string RuleWithComment(const std::string& comment) {
  std::string line = kStepRule;
  const std::string text = "comment: " + comment;
  const std::size_t at = kCommentColumn - 1;
  line.replace(at, std::min(text.size(), line.size() - at), text);
  return line;
}

// The choice key of a one-key question, default F.
char AskChoice(Console& c) {
  std::string key = "F";
  AskKey(c, "", key);
  return FNMAJ(key.substr(0, 1))[0];
}

bool HasFolder(const std::string& name) {
  return name.find_first_of("/\\") != std::string::npos;
}

class Editor {
 public:
  Editor(Console& c, FileChoice& files, StepTable& t, OrientationForm& form)
      : c_(c), files_(files), t_(t), form_(form) {}

  void Run() {
    PrintTitle(c_, "E D I T    S A M P L E");
    if (WantsHeaderChanges()) EditHeader();
    if (header_changed_)
      for (int n = 1; n <= t_.count; ++n) RecomputeStep(t_, n);
    StepPages();
    if (modified_) OfferSave();
  }

 private:
  // ---- header ----

  void ShowHeader() {
    c_.PrintLine(std::string(58, '-'));
    c_.PrintLine(SampleTitle(files_.current, t_.header));
    c_.PrintLine(OrientationLine(t_.header, form_));
  }

  // The header and its question, for as long as C switches the form.
  bool WantsHeaderChanges() {
    for (;;) {
      ShowHeader();
      std::string answer;
      do {
        answer = "N";
        AskKey(c_, "Modify these parameters? (Y/N, or C for cdda,cd,bdda,bd)", answer);
      } while (answer != "C" && answer != "N" && answer != "Y");
      if (answer != "C") return answer == "Y";
      form_ = form_ == OrientationForm::kDip ? OrientationForm::kStored : OrientationForm::kDip;
    }
  }

  void PrintHeaderChoices() {
    PrintMarked(c_, form_ == OrientationForm::kDip
                        ? "Mod Sample{N}ame,{I}D,cdd{a},{c}d,{b}dda,b{d},{V}olume, {F}inish?"
                        : "Mod Sample{N}ame,{I}D,{A}lpha,{B}eta,{S}trike,{D}ip,{V}olume, {F}inish?");
  }

  void EditHeader() {
    for (;;) {
      PrintHeaderChoices();
      const char key = AskChoice(c_);
      if (key == 'F') return;
      if (key == 'N') EditName();
      else if (key == 'I') EditIdentification();
      else if (key == 'V') EditVolume();
      else EditAngle(key);
    }
  }

  void EditName() {
    // The list's current entry stays the sample read; a save moves it.
    const std::int16_t current = files_.current;
    std::string name;
    for (;;) {
      name = t_.header.name;
      AskString(c_, "Sample Name", name);
      name = FNMAJ(name);
      if (name.empty() || HasFolder(name)) continue;
      if (name.size() > kSampleNameLength) {
        c_.PrintLine(">>> Less than 8 characters");
        continue;
      }
      if (name == t_.header.name || !SampleExists(files_, name)) break;
      PrintNamedMessage(c_, name, " already exists.");
      std::string overwrite = "N";
      AskYesNoKey(c_, "Overwrite the old sample with this one?", overwrite);
      if (overwrite != "N") break;
    }
    files_.current = current;
    Change(t_.header.name, name);
  }

  void EditIdentification() {
    c_.PrintLine("Identification of the study, year and researcher:");
    std::string identification = t_.header.identification;
    AskString(c_, "", identification);
    Change(t_.header.identification, identification);
  }

  void EditVolume() {
    float units = t_.header.volume * 1e6f;
    if (!EditValue(c_, units, "volume [x10-6 m3]", 1, 100)) return;
    t_.header.volume = units * 1e-6f;
    header_changed_ = modified_ = true;
  }

  void EditAngle(char key) {
    const auto& fields = form_ == OrientationForm::kDip ? kDipAngles : kStoredAngles;
    const auto field = std::find_if(std::begin(fields), std::end(fields),
                                    [key](const AngleField& f) { return f.key == key; });
    if (field == std::end(fields)) return;
    float value = field->get(t_.header);
    if (!EditValue(c_, value, field->prompt, field->low, field->high)) return;
    field->set(t_.header, value);
    header_changed_ = modified_ = true;
  }

  // ---- steps ----

  // Pages of steps 1-9, 10-19, 20-29, ...; a page after an erase that
  // left nothing for it is not shown.
  void StepPages() {
    for (int page = 1; page == 1 || kPageSteps * (page - 1) <= t_.count; ++page) {
      const int first = page == 1 ? 1 : kPageSteps * (page - 1);
      RunPage(first, kPageSteps * page - 1);
    }
  }

  void RunPage(int first, int page_last) {
    for (;;) {
      const int last = std::min(page_last, static_cast<int>(t_.count));
      ShowSteps(first, last);
      const int n = AskLine(first, last);
      if (n == 0) return;
      EditStep(n);
    }
  }

  void ShowSteps(int first, int last) {
    c_.NewLine();
    PrintStepHeadings(c_, "   \xBA PAL\xBA");
    for (int n = first; n <= last; ++n) {
      c_.PrintLine(Using("###\xBA\\  \\\xBA", {n, t_[n].name}) + StepColumns(t_[n]));
      c_.PrintLine(RuleWithComment(t_[n].comment));
    }
  }

  int AskLine(int first, int last) {
    const std::string prompt = std::string("Modify which line [0 ") +
                               (t_.count > last ? "for the next screen]" : "to finish]");
    std::int16_t line = 0;
    return AskIntegerUntil(
        c_, prompt, line, [&](std::int16_t n) { return n == 0 || (n >= first && n <= last); },
        [](std::int16_t) {});
  }

  // The choices for step n until F, or an erase.
  void EditStep(int n) {
    bool step_changed = false;
    for (;;) {
      PrintMarked(c_, "Mod {S}tep,{X},{Y},{Z},{A}lpha95,{C}ommentary,{E}rase, {F}inish?");
      Step& s = t_[n];
      switch (AskChoice(c_)) {
        case 'S': EditStepName(s); break;
        case 'X': step_changed |= EditMoment(s.x, "X [Am\xFD]"); break;
        case 'Y': step_changed |= EditMoment(s.y, "Y [Am\xFD]"); break;
        case 'Z': step_changed |= EditMoment(s.z, "Z [Am\xFD]"); break;
        case 'A': modified_ |= EditValue(c_, s.a95, "alpha95  [\xF8]", 0, 90); break;
        case 'C': EditComment(s); break;
        case 'E':
          if (Erase(n)) return;
          break;
        case 'F':
          if (step_changed) RecomputeStep(t_, n);
          return;
        default: break;
      }
    }
  }

  bool EditMoment(float& component, std::string_view prompt) {
    const bool changed = EditValue(c_, component, prompt, -kLargestMoment, kLargestMoment);
    modified_ |= changed;
    return changed;
  }

  void EditStepName(Step& s) {
    std::string name;
    for (;;) {
      name = s.name;
      AskString(c_, "Step", name);
      name = FNMAJ(name);
      if (name == s.name) return;  // kept as it was: nothing to check
      if (name.size() > kStepNameLength) {
        c_.PrintLine(kStepNameTooLong);
        continue;
      }
      if (!SuspectStepName(name, "MT")) break;
      // A blank name is the NRM's: likely meant.
      std::string written = name.find_first_not_of(' ') == std::string::npos ? "O" : "N";
      AskYesNoKey(c_, "Step correctly written?", written);
      if (written != "N") break;
    }
    Change(s.name, name);
  }

  void EditComment(Step& s) {
    std::string comment = s.comment;
    AskString(c_, "Commentary:", comment);
    Change(s.comment, comment);
  }

  bool Erase(int n) {
    c_.Print("Erase line" + NumberForm(static_cast<float>(n)) + ", step: " + t_[n].name + "  ");
    std::string erase = "N";
    AskYesNo(c_, "", erase);
    if (erase == "N") return false;
    for (int k = n; k < t_.count; ++k) t_[k] = t_[k + 1];
    --t_.count;
    modified_ = true;
    return true;
  }

  // ---- saving ----

  void OfferSave() {
    if (t_.partial) {
      c_.PrintLine(">>> Only part of the file was read: the sample is not saved.");
      return;
    }
    if (t_.header.name.empty()) {
      c_.PrintLine(">>> The sample has no name: it is not saved.");
      return;
    }
    std::string save = "N";
    AskYesNoKey(c_, "Save (in .QXD format)?", save);
    if (save == "N") return;
    c_.PrintLine("ATTENTION: The old .QXD file will be lost.");
    std::string confirm = "N";
    AskYesNoKey(c_, "Confirm by entering 'Y' again", confirm);
    if (confirm == "N") return;
    WriteSample(SaveTarget(files_, t_.header), t_);
    if (std::abs(files_.protocol) == 1) {  // the file is one of the list's kind
      files_.sample = t_.header.name;
      AddSample(files_, t_.header.name);
    }
  }

  void Change(std::string& field, const std::string& value) {
    if (field == value) return;
    field = value;
    modified_ = true;
  }

  Console& c_;
  FileChoice& files_;
  StepTable& t_;
  OrientationForm& form_;
  bool header_changed_ = false;  // every step must be recomputed
  bool modified_ = false;        // offer to save
};

}  // namespace

bool EditValue(Console& c, float& value, std::string_view prompt, float low, float high) {
  float answer = value;
  AskRealUntil(c, prompt, answer,
               [&](float v) { return v == value || (v >= low && v <= high); });
  if (answer == value) return false;
  value = answer;
  return true;
}

std::filesystem::path SaveTarget(const FileChoice& files, const SampleHeader& header) {
  if (std::abs(files.protocol) == 1) return SampleFile(files, header.name);
  return ResolveName(files.path, header.name + ".QXD");
}

void EditSample(Console& console, FileChoice& files, StepTable& table, OrientationForm& form) {
  Editor(console, files, table, form).Run();
}

}  // namespace qx
