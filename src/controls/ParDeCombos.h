#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class CmbClaveDescrip;
class Sesion;

// A parent catalog combo and the combo of the parent's children, both description first. Picking or leaving
// the parent refills the child list with that parent's children (keeping the child when the same parent is
// chosen again); leaving the parent empty writes fixed default texts into both. A failed refill is reported
// through the session's prompts. CmbCatTipoAsunto and CmbMuniLoca are the two pairs.
class ParDeCombos : public QWidget {
    Q_OBJECT
protected:
    struct Descripcion {
        QString nombrePadre;
        QString etiquetaPadre;
        int anchoPadre;
        QString defectoPadre;
        QString nombreHijo;
        QString etiquetaHijo;
        int anchoHijo;
        QString defectoHijo;
        QString sqlHijos; // the parent key bound
        QString listaDeHijos; // names the list in the failure message
    };

    ParDeCombos(Sesion &sesion, Descripcion descripcion, QWidget *parent);

    CmbClaveDescrip *padre() const { return m_padre; }
    CmbClaveDescrip *hijo() const { return m_hijo; }
    bool seleccion() const { return m_seleccion; }
    // Empties both texts; lists, remembered parent and flag stay.
    void limpia();
    // Selects the parent by its key, makes sure the child list holds that parent's children, then selects
    // the child by its key. A key in neither list leaves that combo as it was.
    void estableceClaves(const QString &clavePadre, const QString &claveHijo);
    // Fills the child list of the parent key with the host's query; throws ErrorBD.
    void llenaHijos(const QString &sql, const QString &clavePadre);

private:
    void manejaPadre();
    void manejaHijo();
    void rellenaHijos(const QString &clavePadre);

    Sesion &m_sesion;
    Descripcion m_d;
    CmbClaveDescrip *m_padre;
    CmbClaveDescrip *m_hijo;
    QString m_textoRecordado;
    bool m_seleccion = false;
    // The parent key the child list was filled for; nothing while it holds no parent's children.
    std::optional<QString> m_clavePadreDeLaLista;
    int m_rellenos = 0;
};
