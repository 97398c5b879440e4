// The registers of the calculator: every value typed or computed, kept for
// the whole run and offered as the default of the next question that uses it.
#pragma once

namespace reckon {

struct Registers {
  float site_lat = 0, site_lon = 0;      // P, D in; S out; T in
  float dec = 0, inc = 0;                // first or geographic direction
  float alpha95 = 0;                     // P, K; reference A95 of T; a95 1 of A
  float pole_lat = 0, pole_lon = 0;      // P out; D, S in; T reference; R Euler pole
  float n = 0;                           // reference N of T; N 1 of A; K out
  float terrane_lat = 0, terrane_lon = 0;
  float terrane_a95 = 0, terrane_n = 0;  // also a95 2 and N 2 of A
  float dec2 = 0, inc2 = 0;              // second or stratigraphic direction
  float strike = 0, dip = 0;
  float kappa = 0;
  float magnitude = 0;
  float angle = 0;                       // rotation about the Euler pole
};

}  // namespace reckon
