#pragma once
// Semi-arc quantities of a point of the sky: where it stands between horizon and meridian
// and under which pole. Angles in radians.

struct SemiArc {
    double ascDiff = 0;       // |ascensional difference| for the geographic latitude
    double semiArc = 0;       // diurnal when above the horizon, else nocturnal
    double meridianDist = 0;  // from the MC above the horizon, from the IC below
    double ascDiffPole = 0;   // ascensional difference under the point's own pole
    double poleTangent = 0;
    double poleHeight = 0;
    double obliqueAsc = 0;    // oblique ascension (eastern half) or descension (western half)
    bool westernHalf = false;
    bool aboveHorizon = false;
    bool circumpolar = false;  // never rises or never sets at this latitude
};

// The one rule for a daily circle against a horizon: the circle meets it only while
// |tan δ · tan φ| < 1, with φ the latitude or any pole given by its tangent. At 1 and beyond
// the point never rises or never sets. A declination or pole that is not a number counts as
// never rising or setting too, so that no semi-arc or arc is ever made from it.
bool neverRisesOrSets(double tanDecl, double poleTangent);

// From right ascension, declination, the sidereal time as an angle and the geographic latitude.
// A point that never sets has a diurnal semi-arc of 180° (and stands above the horizon), one
// that never rises a nocturnal semi-arc of 180°; a point on the celestial equator takes the
// limit of the pole tangent. The result never holds NaN or infinity. The oblique ascension is
// α − AD with AD signed by declination and latitude together, so it holds south of the
// equator too (the Ascendant's is armc + 90° everywhere). A point whose place is not a number is
// circumpolar with a semi-arc of 180°, standing nowhere (every other quantity 0).
SemiArc semiArcOf(double ra, double decl, double armc, double geoLatitude);
