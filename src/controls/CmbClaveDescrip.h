#pragma once

#include "controls/Foco.h"

#include <QStringList>
#include <QVariantList>

class QComboBox;
class Sesion;

// An editable drop-down of catalog items, each a key and its description in one text, filled from a query
// of the host's (its values bound) and read back by cutting the key from either end of the text. The inner
// combo, named CmbClaveDescrip, keeps the items in the order they were added. Typing completes from the
// list; a text written by code is never completed. The composite's own enabled state is QWidget's.
class CmbClaveDescrip : public ControlConFoco {
    Q_OBJECT
public:
    explicit CmbClaveDescrip(Sesion &sesion, QWidget *parent = nullptr);

    // The keys of the last description-first fill, one per item plus an empty last entry; empty before the
    // first such fill and untouched by every other member.
    QStringList Claves() const { return m_claves; }
    // The first (or last) `ancho` characters of the text, the whole text when shorter; no trimming.
    QString Clave(int ancho) const;
    QString ClaveDerecha(int ancho) const;
    // The selected position: the item whose text the combo shows, -1 when it shows none. Writing -1 empties
    // the text; a position outside the list throws std::out_of_range.
    int ListIndex() const;
    void setListIndex(int posicion);

    // Key first ("key description"), appending. A null column joins as an empty text. Throws ErrorBD.
    void LLenaCmbClaveDescrip(const QString &sql, const QVariantList &valores = {});
    // Description first ("description - key"), replacing the list and Claves. Throws ErrorBD (list unchanged).
    void LLenaCmbDescripClave(const QString &sql, const QVariantList &valores = {});
    // The first column alone, appending. Throws ErrorBD.
    void LlenaCmbConUnDato(const QString &sql, const QVariantList &valores = {});
    // Select the item whose first (last) `ancho` characters equal the key exactly; the last (first) matching
    // item wins. No match leaves selection and text as they were.
    void EstableceElemento(const QString &clave, int ancho);
    void EstableceElementoDerecha(const QString &clave, int ancho);

    void QuitaSeleccion();
    // Removes every item and empties the text; Claves stays.
    void Clear();
    QString Text() const;
    void setText(const QString &texto);
    int ListCount() const;
    // Disable or enable the inner combo only.
    void BloqueaCmbClaveDescrip();
    void DesBloqueaCmbClaveDescrip();

signals:
    // The user picked an item, or code selected another item.
    void Click();
    // Only for Esc.
    void KeyDown(int KeyCode, Qt::KeyboardModifiers Shift);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void selecciona(int posicion);
    void agrega(const QStringList &textos);

    Sesion &m_sesion;
    QComboBox *m_combo; // object name CmbClaveDescrip
    QStringList m_claves;
};
