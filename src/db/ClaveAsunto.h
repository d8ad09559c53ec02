#pragma once

#include <QString>
#include <QVariantList>

// The key of one matter: its folio, its year and the area that captured it. Folios are numbered per area and
// year, so two areas may hold the same folio and year; every read or write of one matter takes all three.
struct ClaveAsunto {
    QString Folio; // five digits
    QString Anio; // four digits
    QString CveAreaEnt; // three digits

    // No matter: what a screen holds before it shows one.
    bool vacia() const { return Folio.isEmpty() && Anio.isEmpty() && CveAreaEnt.isEmpty(); }
    // The three values to bind, in the order "Folio = ? AND Anio = ? AND CveAreaEnt = ?".
    QVariantList valores() const { return {Folio, Anio, CveAreaEnt}; }
    bool operator==(const ClaveAsunto &) const = default;
};
