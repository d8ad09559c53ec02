#pragma once

#include "db/procedures/Suscriptores.h"

#include <QStringList>
#include <optional>

class QComboBox;
class QRadioButton;
class Sesion;

// The pieces of a matter's subscriber that the capture and correction screens share.

// An editable combo used as a text box (its list may stay empty): typing and pasting stop at `largo`
// characters, the column's width, and a longer text written into it is cut there.
QComboBox *CreaComboDeTexto(int largo);

// The two gender options ("Masculino", "Femenino") exclude each other by hand: Qt's exclusive buttons take the
// unchecked one out of the tab order (and reorder the focus chain), while each option is a stop of its own
// here; and both may be unset. Choosing the option that is already set keeps it set.
void GeneroExcluyente(QRadioButton *masculino, QRadioButton *femenino);

// The subscriber list of an editable combo: the area's frequent officials, then its external frequent
// subscribers, and the key behind each entry.
class ListaDeSuscriptores {
public:
    ListaDeSuscriptores(Sesion &sesion, QComboBox *combo);

    // Replaces the combo's entries by the user's area's subscribers and leaves its text empty. Throws ErrorBD
    // (the list is then left as it was).
    void llena();
    // The post, body and gender of the entry at that position: an official's for the first
    // TotalFuncionariosFrec entries, an external subscriber's of the area for the rest. Nothing when the position
    // is no entry or the subscriber is no longer on file. Throws ErrorBD.
    std::optional<DatosDeSuscriptor> datos(int indice) const;
    // The position of the entry whose text equals `texto` exactly (letter case counts); -1 for none.
    int entrada(const QString &texto) const;

    // One key per entry, in list order: CveFuncionario of the officials, then CveSuscriptorF of the others.
    const QStringList &ClavesSuscriptores() const { return m_claves; }
    // How many of the first entries are officials.
    int TotalFuncionariosFrec() const { return m_funcionarios; }

private:
    Sesion &m_sesion;
    QComboBox *m_combo;
    QStringList m_claves;
    int m_funcionarios = 0;
};
