/*
 * Builds the editable combos and gender options of a subscriber and keeps a combo's entries in
 * step with their keys. In ListaDeSuscriptores, entrada finds a position in the combo, and datos
 * turns that position into a key and picks the query by comparing it with the number of officials.
 * The combo's entries therefore have to come from llena: one added elsewhere would have no key.
 */
#include "controls/Suscriptor.h"

#include "app/Sesion.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>

QComboBox *CreaComboDeTexto(int largo)
{
    auto *combo = new QComboBox;
    // A combo has a line edit once it is editable, and the calls below need it, so this comes
    // first.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->lineEdit()->setMaxLength(largo);
    // Qt picks the entry that matches a text left in the box without regard to letter case, and reports it as
    // chosen: leaving the box is the screen's to handle (an exact match is a pick, anything else a free name).
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    ProtegeTexto(combo);
    return combo;
}

void GeneroExcluyente(QRadioButton *masculino, QRadioButton *femenino)
{
    for (auto [opcion, otra] : {std::pair{masculino, femenino}, std::pair{femenino, masculino}}) {
        opcion->setAutoExclusive(false);
        // Unchecking the other option fires its toggled with false, which does nothing, so the two
        // connections do not chase each other.
        QObject::connect(opcion, &QRadioButton::toggled, otra, [otra = otra](bool marcada) {
            if (marcada)
                otra->setChecked(false);
        });
        QObject::connect(opcion, &QRadioButton::clicked, opcion, [opcion = opcion](bool marcada) {
            if (!marcada)
                opcion->setChecked(true);
        });
    }
}

ListaDeSuscriptores::ListaDeSuscriptores(Sesion &sesion, QComboBox *combo)
    : m_sesion(sesion)
    , m_combo(combo)
{
}

void ListaDeSuscriptores::llena()
{
    const QList<SuscriptorEnLista> funcionarios
        = TKMSObtenerSuscriptoresFrecDelArea(m_sesion.conexion(), m_sesion.CveArea);
    const QList<SuscriptorEnLista> externos = suscriptoresExternosDelArea(m_sesion.conexion(), m_sesion.CveArea);
    m_combo->clear();
    m_claves.clear();
    m_funcionarios = int(funcionarios.size());
    for (const QList<SuscriptorEnLista> *lista : {&funcionarios, &externos}) {
        for (const SuscriptorEnLista &s : *lista) {
            m_combo->addItem(s.Nombre);
            m_claves.append(s.Clave);
        }
    }
    // The first item added to an empty combo becomes the current one.
    m_combo->setCurrentIndex(-1);
    m_combo->setEditText(QString());
}

std::optional<DatosDeSuscriptor> ListaDeSuscriptores::datos(int indice) const
{
    if (indice < 0 || indice >= m_claves.size())
        return std::nullopt;
    const QString &clave = m_claves.at(indice);
    // With 3 officials and 2 external subscribers, positions 0 to 2 ask for an official, 3 and 4
    // for an external one, and 5 gives nothing.
    return indice < m_funcionarios
        ? TKMSObtenerDatosDeUnSuscriptor(m_sesion.conexion(), clave)
        : TKMSObtenerDatosDeUnSuscriptorExterno(m_sesion.conexion(), clave, m_sesion.CveArea);
}

int ListaDeSuscriptores::entrada(const QString &texto) const
{
    if (texto.isEmpty())
        return -1;
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->itemText(i) == texto)
            return i;
    }
    return -1;
}
