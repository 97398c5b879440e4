#include "reckon/options.h"

#include <optional>
#include <string>

#include "reckon/conversions.h"
#include "reckon/dialogue.h"
#include "reckon/directions.h"
#include "reckon/fisher.h"
#include "reckon/poles.h"
#include "lib/rinput.h"
#include "reckon/tectonics.h"
#include "lib/textfmt.h"

namespace reckon {
namespace {

using qx::Using;

constexpr int kRule = 42;
constexpr int kTectonicRule = 51;
constexpr int kAngleRule = 47;

// The exit values of the first questions.
bool Above90(float v) { return v > 90; }
bool Beyond90(float v) { return v < -90 || v > 90; }
bool Above360(float v) { return v > 360; }
bool NotPositive(float v) { return v <= 0; }
bool Is999(float v) { return v == 999; }

std::string WithUncertainty(std::string_view label, const AngleResult& a) {
  return Using(label, {a.angle}) + Using(" +/-###.#", {a.uncertainty});
}

// The result of B and R.
ResultLines RotatedDirection(qx::Direction d) {
  return {Using("rotated direction: Dec =###.#", {d.dec}),
          Using("                   Inc =###.#", {d.inc})};
}

}  // namespace

void PoleFromDirectionDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Calculate Pole from Direction"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Site Latitude [>90\xF8 to exit]", r.site_lat, Above90)) return std::nullopt;
    qx::AskReal(c, "Site Longitude              ", r.site_lon);
    qx::AskReal(c, "Declination                 ", r.dec);
    qx::AskReal(c, "Inclination                 ", r.inc);
    qx::AskReal(c, "alpha95                     ", r.alpha95);
    const PoleResult p = PoleFromDirection(r.site_lat, r.site_lon, {r.dec, r.inc}, r.alpha95);
    r.pole_lat = p.pole_lat;
    r.pole_lon = p.pole_lon;
    return ResultLines{
        Using("Paleolatitude =###.#", {p.paleolatitude}),
        Using("Pole : Latitude =###.#", {p.pole_lat}) +
            Using(", Longitude = ###.#", {p.pole_lon}),
        Using("dp =###.#", {p.dp}) + Using(", dm =###.#", {p.dm}) +
            Using(", B95 =###.#", {p.b95}),
    };
  });
}

void DirectionFromPoleDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Calculate Direction from Pole"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Site Latitude [>90\xF8 to exit]", r.site_lat, Above90)) return std::nullopt;
    qx::AskReal(c, "Site Longitude              ", r.site_lon);
    qx::AskReal(c, "Pole Latitude               ", r.pole_lat);
    qx::AskReal(c, "Pole Longitude              ", r.pole_lon);
    const SiteDirection d = DirectionFromPole(r.site_lat, r.site_lon, r.pole_lat, r.pole_lon);
    r.dec = d.direction.dec;
    r.inc = d.direction.inc;
    return ResultLines{
        Using("Paleolatitude =###.#", {d.paleolatitude}),
        Using("Dec =####.#", {r.dec}) + Using(", Inc =###.#", {r.inc}),
    };
  });
}

void SiteFromDirectionDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Calculate Site from Direction and Pole"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Declination [>360\xF8 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "Inclination                ", r.inc);
    qx::AskReal(c, "Pole Latitude              ", r.pole_lat);
    qx::AskReal(c, "Pole Longitude             ", r.pole_lon);
    const SitePair s = SiteFromDirectionAndPole({r.dec, r.inc}, r.pole_lat, r.pole_lon);
    r.site_lat = s.lat1;
    r.site_lon = s.lon1;
    return ResultLines{
        Using("Paleolatitude =###.#", {s.paleolatitude}),
        Using("   Site Latitude =###.#", {s.lat1}) + Using(", Longitude =###.#", {s.lon1}),
        Using("or Site Latitude =###.#", {s.lat2}) + Using(", Longitude =###.#", {s.lon2}),
    };
  });
}

void TectonicMotionsDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Tectonic Motions determined by the method of Debiche and Watson, 1995",
                3, 3});
  RepeatRounds(c, kTectonicRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "     Site Latitude [>90\xF8 to exit]", r.site_lat, Beyond90)) return std::nullopt;
    qx::AskReal(c, "     Site Longitude              ", r.site_lon);
    qx::AskReal(c, "Cratonal Reference Pole Latitude ", r.pole_lat);
    qx::AskReal(c, "Cratonal Reference Pole Longitude", r.pole_lon);
    qx::AskReal(c, "Cratonal Reference Pole A95      ", r.alpha95);
    qx::AskReal(c, "Cratonal Reference Pole N        ", r.n);
    qx::AskReal(c, "           Terrane Pole Latitude ", r.terrane_lat);
    qx::AskReal(c, "           Terrane Pole Longitude", r.terrane_lon);
    qx::AskReal(c, "           Terrane Pole A95      ", r.terrane_a95);
    qx::AskReal(c, "           Terrane Pole N        ", r.terrane_n);
    const TectonicResult t =
        TectonicMotions(r.site_lat, r.site_lon, {r.pole_lon, r.pole_lat, r.alpha95, r.n},
                        {r.terrane_lon, r.terrane_lat, r.terrane_a95, r.terrane_n});
    return ResultLines{
        WithUncertainty("Poleward Displacement =###.#", t.displacement),
        WithUncertainty("    Apparent Rotation =###.#", t.rotation),
    };
  });
}

void AngleBetweenDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Calculate angle between two directions"});
  std::string uncertainties = "N";
  qx::AskYesNoKey(c, "Include uncertainties (Debiche and Watson, 1995)?", uncertainties);
  c.NewLine();
  const bool with_uncertainties = uncertainties == "O";
  if (!with_uncertainties) {
    r.alpha95 = r.terrane_a95 = 0.01f;
    r.n = r.terrane_n = 0;
  }
  RepeatRounds(c, kAngleRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Dec 1 [>360\xF8 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "Inc 1                ", r.inc);
    if (with_uncertainties) {
      qx::AskReal(c, "a95 1                ", r.alpha95);
      qx::AskReal(c, "N 1                  ", r.n);
    }
    qx::AskReal(c, "Dec 2                ", r.dec2);
    qx::AskReal(c, "Inc 2                ", r.inc2);
    if (with_uncertainties) {
      qx::AskReal(c, "a95 2                ", r.terrane_a95);
      qx::AskReal(c, "N 2                  ", r.terrane_n);
    }
    const AngleResult a = AngleBetween({r.dec, r.inc, r.alpha95, r.n},
                                       {r.dec2, r.inc2, r.terrane_a95, r.terrane_n});
    const char* label = "angular separation =###.#";
    return ResultLines{with_uncertainties ? WithUncertainty(label, a)
                                          : Using(label, {a.angle})};
  });
}

void NormalDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Calculate the normal to two directions"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Dec 1 [>360\xF8 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "Inc 1                ", r.inc);
    qx::AskReal(c, "Dec 2                ", r.dec2);
    qx::AskReal(c, "Inc 2                ", r.inc2);
    const qx::Direction n = NormalToDirections({r.dec, r.inc}, {r.dec2, r.inc2});
    return ResultLines{Using("Normal: Dec =###.#", {n.dec}),
                       Using("        Inc =###.#", {n.inc})};
  });
}

void BeddingCorrectionDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Perform bedding correction"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Dec [>360 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "Inc               ", r.inc);
    qx::AskReal(c, "Strike            ", r.strike);
    qx::AskReal(c, "Dip               ", r.dip);
    const qx::Direction s = BeddingCorrection({r.dec, r.inc}, r.strike, r.dip);
    r.dec2 = s.dec;
    r.inc2 = s.inc;
    return RotatedDirection(s);
  });
}

void FindBeddingDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Find bedding correction from geographic and stratigraphic directions"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "   Geo: Dec [>360 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "        Inc", r.inc);
    qx::AskReal(c, "Strati: Dec", r.dec2);
    qx::AskReal(c, "        Inc", r.inc2);
    const Bedding b = FindBeddingCorrection({r.dec, r.inc}, {r.dec2, r.inc2});
    r.strike = b.strike;
    r.dip = b.dip;
    return ResultLines{Using("strike =###.#", {b.strike}), Using("   dip =###.#", {b.dip})};
  });
}

void SamplesFromKappaDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Calculate N from kappa and alpha95"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "kappa [<=0 to exit]", r.kappa, NotPositive)) return std::nullopt;
    qx::AskReal(c, "alpha95", r.alpha95);
    r.n = SamplesFromKappa(r.kappa, r.alpha95);
    return ResultLines{Using(" N =###.#", {r.n})};
  });
}

void PolarToCartesianDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Convert Polar to Cartesian Coordinates"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "dec [>360 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "inc", r.inc);
    qx::AskReal(c, "magnitude", r.magnitude);
    const qx::Vec3 v = PolarToCartesian(r.dec, r.inc, r.magnitude);
    return ResultLines{" X =" + qx::NumberForm(v.x), " Y =" + qx::NumberForm(v.y),
                       " Z =" + qx::NumberForm(v.z)};
  });
}

void CartesianToPolarDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Convert Cartesian to Polar Coordinates"});
  // The answers stay the defaults of the next round.
  qx::Vec3 v = PolarToCartesian(r.dec, r.inc, r.magnitude);
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "X [999 to exit]", v.x, Is999)) return std::nullopt;
    qx::AskReal(c, "Y", v.y);
    qx::AskReal(c, "Z", v.z);
    const qx::PolarR p = CartesianToPolar(v);
    r.dec = p.dec;
    r.inc = p.inc;
    r.magnitude = p.r;
    return ResultLines{Using("       Dec = ###.#", {p.dec}), Using("       Inc = ###.#", {p.inc}),
                       " Magnitude =" + qx::NumberForm(p.r)};
  });
}

void EulerRotationDialogue(qx::Console& c, Registers& r) {
  ShowTitle(c, {"Rotation around Euler pole"});
  RepeatRounds(c, kRule, [&]() -> std::optional<ResultLines> {
    if (AskExit(c, "Dec to be rotated [>360 to exit]", r.dec, Above360)) return std::nullopt;
    qx::AskReal(c, "Inc to be rotated               ", r.inc);
    qx::AskReal(c, "Euler Pole Latitude             ", r.pole_lat);
    qx::AskReal(c, "           Longitude            ", r.pole_lon);
    qx::AskReal(c, "           Angle                ", r.angle);
    const qx::Direction d = EulerPoleRotation({r.dec, r.inc}, r.pole_lat, r.pole_lon, r.angle);
    r.dec2 = d.dec;
    r.inc2 = d.inc;
    return RotatedDirection(d);
  });
}

}  // namespace reckon
