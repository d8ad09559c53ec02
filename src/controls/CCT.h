#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class Sesion;
struct DatosCCT;

// The entry box of a work-centre key (MskCCT) that looks the key up when the focus leaves it and shows the
// work centre's name, sector and school zone. A key that does not exist keeps the focus in the box.
class CCT : public QWidget {
    Q_OBJECT
public:
    explicit CCT(Sesion &sesion, QWidget *parent = nullptr);

    // The key as typed: every typed position, a blank where a position inside it was skipped; empty when
    // nothing was typed.
    QString CveCCT() const;
    // The municipality and locality keys of the last work centre found; kept by a failed lookup and by
    // LimpiaControles.
    QString CveMunicipio() const { return m_cveMunicipio; }
    QString CveLocalidad() const { return m_cveLocalidad; }
    // Whether the last lookup found its key.
    bool ExisteCCT() const { return m_existe; }
    // Empties the box and the labels; raises nothing.
    void LimpiaControles();
    // Looks the key up; when found, also writes it into the box. Throws ErrorBD, changing nothing.
    void EstableceCT(const QString &clave);
    // The same with the work centre already read (QRVSDatosCCT), for a host that reads everything before it
    // shows anything; reads nothing and cannot fail.
    void EstableceCT(const QString &clave, const std::optional<DatosCCT> &datos);

signals:
    // At the end of every lookup, found or not.
    void DespuesDeBuscarCT();

private:
    // Shows what the lookup of the key gave; true when found.
    bool muestra(const QString &clave, const std::optional<DatosCCT> &datos);
    // The lookup when the focus leaves the box; true to keep the focus there.
    bool alSalir();
    void escribeClave(const QString &clave);

    Sesion &m_sesion;
    QLineEdit *MskCCT;
    QLabel *LblNombreCCT;
    QLabel *LblSector;
    QLabel *LblZonaEscolar;
    bool m_existe = false;
    QString m_cveMunicipio;
    QString m_cveLocalidad;
};
