#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/PruebaDeControles.h"
#include "support/Esperas.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

// One linked pair seen through its own members, so that one table of cases runs on both.
struct Par {
    const char *nombre;
    const char *padre;
    const char *hijo;
    QString defectoPadre;
    QString defectoHijo;
    QString clavesPorOmision[2];
    QStringList hijosDelPrimero; // children of the parent listed first
    QStringList hijosDelSegundo;
    QString clavesGuardadas[2]; // a parent and one of its children, as a stored matter holds them
    QString textoHijoGuardado;
    QString tablaHijos;
    std::function<QWidget *(PruebaDeControles &)> crea;
    std::function<QString()> clavePadre;
    std::function<QString()> claveHijo;
    std::function<void(const QString &, const QString &)> establece;
    std::function<bool()> seleccion;
    std::function<void()> limpia;
};

class ParesDeCombosTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        const QStringList filas = {
            QStringLiteral("UPDATE CategoriaAsuntos SET Descripcion = 'Asuntos y/o peticiones diversas'"
                           " WHERE CveCatAsunto = '06'"),
            QStringLiteral("UPDATE TipoAsuntos SET Descripcion = 'Ver resumen del asunto' WHERE CveTipoAsunto = '07'"),
            QStringLiteral("INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('08', '06', "
                           "'OTRO CONTEXTO')"),
            QStringLiteral("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('01', 'EDUCACION')"),
            QStringLiteral("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('02', 'SALUD')"),
            QStringLiteral(
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '01', 'PLAZAS')"),
            QStringLiteral(
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('02', '01', 'BECAS   ')"),
            QStringLiteral(
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('03', '01', 'ALTAS')"),
            QStringLiteral(
                "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '02', 'CONSULTAS')"),
            QStringLiteral("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('001', 'NORTE')"),
            QStringLiteral(
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '000', 'OTRA')"),
            QStringLiteral(
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0001', '001', 'NORTE CENTRO')"),
            QStringLiteral(
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '001', 'NORTE RURAL')"),
            QStringLiteral(
                "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '087', 'ZONA SUR')"),
        };
        ejecuta(filas);
    }

    std::vector<Par> pares()
    {
        std::vector<Par> lista;
        lista.push_back({"CmbCatTipoAsunto", "CmbCategoriaAsuntos", "CmbTipoAsuntos",
            QStringLiteral("Asuntos y/o peticiones diversas - 06"), QStringLiteral("Ver resumen del asunto - 07"),
            {QStringLiteral("06"), QStringLiteral("07")},
            {QStringLiteral("OTRO CONTEXTO - 08"), QStringLiteral("Ver resumen del asunto - 07")},
            {QStringLiteral("ALTAS - 03"), QStringLiteral("BECAS - 02"), QStringLiteral("PLAZAS - 01")},
            {QStringLiteral("06"), QStringLiteral("08")}, QStringLiteral("OTRO CONTEXTO - 08"),
            QStringLiteral("TipoAsuntos"),
            [this](PruebaDeControles &) {
                m_cat = aloja<CmbCatTipoAsunto>(QStringLiteral("CmbCatTipoAsunto"));
                m_cat->LlenaCmbCatTipoAsuntos(
                    QStringLiteral("Select CveCatAsunto, Descripcion From CategoriaAsuntos Order By Descripcion"));
                return m_cat;
            },
            [this] { return m_cat->ClaveCatAsunto(); }, [this] { return m_cat->ClaveTipoAsunto(); },
            [this](const QString &p, const QString &h) { m_cat->EstableceTipoyCont(p, h); },
            [this] { return m_cat->SeleccionDeCategoriaYTipo(); }, [this] { m_cat->LimpiaControles(); }});
        lista.push_back({"CmbMuniLoca", "CmbMunicipios", "CmbLocalidades", QStringLiteral("SIN MUNICIPIO - 000"),
            QStringLiteral("SIN LOCALIDAD - 0000"), {QStringLiteral("000"), QStringLiteral("0000")},
            {QStringLiteral("CAPITAL - 0001"), QStringLiteral("ZONA SUR - 0002")},
            {QStringLiteral("NORTE CENTRO - 0001"), QStringLiteral("NORTE RURAL - 0002")},
            {QStringLiteral("000"), QStringLiteral("0002")}, QStringLiteral("OTRA - 0002"),
            QStringLiteral("Localidades"),
            [this](PruebaDeControles &) {
                m_mun = aloja<CmbMuniLoca>(QStringLiteral("CmbMuniLoca"));
                m_mun->LlenaCmbMunicipios();
                return m_mun;
            },
            [this] { return m_mun->ClaveMunicipio(); }, [this] { return m_mun->ClaveLocalidad(); },
            [this](const QString &p, const QString &h) { m_mun->EstableceMpioYLoca(p, h); },
            [this] { return m_mun->SeleccionDeMuniYLoca(); }, [this] { m_mun->LimpiaControles(); }});
        return lista;
    }

    // Hosts the pair in a fresh dialog state and finds its two combos.
    void prepara(const Par &par)
    {
        par.crea(*this);
        padre = hijo<CmbClaveDescrip>(par.padre);
        hijo_ = hijo<CmbClaveDescrip>(par.hijo);
        muestra();
    }

    static QStringList elementos(CmbClaveDescrip *c)
    {
        auto *combo = c->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
        QStringList r;
        for (int i = 0; i < combo->count(); ++i)
            r.append(combo->itemText(i));
        return r;
    }

    // Picks the item from the drop-down list with the mouse, as a user does.
    void eligeConRaton(CmbClaveDescrip *c, int posicion)
    {
        auto *combo = c->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
        ASSERT_TRUE(enfoca(c));
        combo->showPopup();
        QAbstractItemView *vista = combo->view();
        ASSERT_TRUE(espera([vista] { return vista->isVisible(); }));
        const QRect celda = vista->visualRect(vista->model()->index(posicion, 0));
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, celda.center());
        ASSERT_TRUE(espera([vista] { return !vista->isVisible(); }));
        // The offscreen platform leaves the closed list as the active window; a user is back in the dialog.
        dialogo().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo(), EsperaHolgadaMs));
        QCoreApplication::processEvents();
    }

    CmbCatTipoAsunto *m_cat = nullptr;
    CmbMuniLoca *m_mun = nullptr;
    CmbClaveDescrip *padre = nullptr;
    CmbClaveDescrip *hijo_ = nullptr;
};

// Guards the localities' fill by a municipality's key: that municipality's localities by name, each trimmed on both
// ends, where a pick of the municipality trims only the right end.
TEST_P(ParesDeCombosTest, LlenaLasLocalidadesDeUnMunicipio)
{
    ejecuta({QStringLiteral(
        "UPDATE Localidades SET Nombre = '  NORTE CENTRO ' WHERE CveMunicipio = '001' AND CveLocalidad = '0001'")});
    prepara(pares()[1]);
    m_mun->LlenaCmbLocalidades(QStringLiteral("001"));
    EXPECT_EQ(elementos(hijo_), QStringList({"NORTE CENTRO - 0001", "NORTE RURAL - 0002"}));
    EXPECT_TRUE(m_mun->ClaveMunicipio().isEmpty());

    eligeConRaton(padre, int(elementos(padre).indexOf(QStringLiteral("NORTE - 001"))));
    EXPECT_EQ(elementos(hijo_), QStringList({"  NORTE CENTRO - 0001", "NORTE RURAL - 0002"}));
    m_mun->LlenaCmbLocalidades(QStringLiteral("087"));
    EXPECT_EQ(elementos(hijo_), QStringList({"CAPITAL - 0001", "ZONA SUR - 0002"}));
}

// Guards the defaults written when the parent is left empty: the keys of the catalog rows that stand for none.
TEST_P(ParesDeCombosTest, PadreVacioEscribeLosValoresPorOmision)
{
    for (const Par &par : pares()) {
        SCOPED_TRACE(par.nombre);
        prepara(par);
        ASSERT_TRUE(enfoca(padre));
        tecla(Qt::Key_Tab);
        EXPECT_EQ(padre->Text(), par.defectoPadre);
        EXPECT_EQ(hijo_->Text(), par.defectoHijo);
        EXPECT_EQ(par.clavePadre(), par.clavesPorOmision[0]);
        EXPECT_EQ(par.claveHijo(), par.clavesPorOmision[1]);
        EXPECT_EQ(hijo_->ListCount(), 0);
        EXPECT_TRUE(prompts().vacio());
    }
}

// Guards the refill on a pick and the child kept when the same parent is picked or left again.
TEST_P(ParesDeCombosTest, ElegirPadreRellenaYConservaElHijo)
{
    for (const Par &par : pares()) {
        SCOPED_TRACE(par.nombre);
        prepara(par);
        eligeConRaton(padre, 0);
        EXPECT_EQ(elementos(hijo_), par.hijosDelPrimero);
        EXPECT_EQ(hijo_->Text(), QString());
        EXPECT_FALSE(par.seleccion());

        eligeConRaton(hijo_, 1);
        EXPECT_EQ(hijo_->Text(), par.hijosDelPrimero.at(1));
        EXPECT_TRUE(par.seleccion());

        // The same parent again, by a pick and by leaving it: the child stays.
        eligeConRaton(padre, 0);
        ASSERT_TRUE(enfoca(padre));
        tecla(Qt::Key_Tab);
        EXPECT_EQ(hijo_->Text(), par.hijosDelPrimero.at(1));
        EXPECT_EQ(elementos(hijo_), par.hijosDelPrimero);

        // Another parent empties the child; the flag keeps its last value until the child is left.
        eligeConRaton(padre, 1);
        EXPECT_EQ(hijo_->Text(), QString());
        EXPECT_EQ(elementos(hijo_), par.hijosDelSegundo) << "trimmed on the right, by description";
        EXPECT_TRUE(par.seleccion());
        ASSERT_TRUE(enfoca(hijo_));
        tecla(Qt::Key_Tab);
        EXPECT_FALSE(par.seleccion());

        // After LimpiaControles the same parent refills (the child text is empty).
        eligeConRaton(padre, 0);
        eligeConRaton(hijo_, 0);
        par.limpia();
        EXPECT_EQ(padre->Text(), QString());
        EXPECT_EQ(hijo_->Text(), QString());
        eligeConRaton(padre, 0);
        EXPECT_EQ(elementos(hijo_), par.hijosDelPrimero);
    }
}

// Guards a stored matter's keys: the child list is refilled for the parent before the child is selected,
// also when the parent already shows that item (after the defaults), where the child would not be found
// and the default child would be saved in its place.
TEST_P(ParesDeCombosTest, EstableceRellenaAntesDeSeleccionar)
{
    for (const Par &par : pares()) {
        SCOPED_TRACE(par.nombre);
        prepara(par);
        par.establece(par.clavesGuardadas[0], par.clavesGuardadas[1]);
        EXPECT_EQ(par.clavePadre(), par.clavesGuardadas[0]);
        EXPECT_EQ(hijo_->Text(), par.textoHijoGuardado);
        EXPECT_TRUE(par.seleccion());

        par.limpia();
        ASSERT_TRUE(enfoca(padre));
        tecla(Qt::Key_Tab);
        ASSERT_EQ(hijo_->ListCount(), 0);
        par.establece(par.clavesGuardadas[0], par.clavesGuardadas[1]);
        EXPECT_EQ(hijo_->Text(), par.textoHijoGuardado);
        EXPECT_EQ(par.claveHijo(), par.clavesGuardadas[1]);

        // A parent key not in the list leaves the parent, and the child is searched in the list as it is.
        par.establece(QStringLiteral("99"), par.clavesGuardadas[1]);
        EXPECT_EQ(par.clavePadre(), par.clavesGuardadas[0]);
        EXPECT_EQ(hijo_->Text(), par.textoHijoGuardado);
    }
}

// Guards the refill from whatever the parent shows: a typed text that is no item gives the children of its
// last characters; the type-ahead completes a typed parent before the refill.
TEST_P(ParesDeCombosTest, TextoEscritoEnElPadre)
{
    prepara(pares().at(1));
    ASSERT_TRUE(enfoca(padre));
    escribe(QStringLiteral("X - 001"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(padre->Text(), QStringLiteral("X - 001"));
    EXPECT_EQ(elementos(hijo_), QStringList({"NORTE CENTRO - 0001", "NORTE RURAL - 0002"}));

    ASSERT_TRUE(enfoca(padre));
    tecla(Qt::Key_A, Qt::ControlModifier);
    escribe(QStringLiteral("cap"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(padre->Text(), QStringLiteral("CAPITAL - 087"));
    EXPECT_EQ(elementos(hijo_), QStringList({"CAPITAL - 0001", "ZONA SUR - 0002"}));
}

// Guards against a failed refill ending the program: it is reported and the pair stays usable.
TEST_P(ParesDeCombosTest, RellenoFallidoSeInforma)
{
    for (const Par &par : pares()) {
        SCOPED_TRACE(par.nombre);
        prepara(par);
        prompts().limpia();
        bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE %1 RENAME TO Escondida").arg(par.tablaHijos));
        eligeConRaton(padre, 0);
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
        EXPECT_TRUE(prompts().ultimo().texto.startsWith(QStringLiteral("No es posible obtener la lista de")));
        EXPECT_EQ(hijo_->ListCount(), 0);
        bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Escondida RENAME TO %1").arg(par.tablaHijos));
        eligeConRaton(padre, 1);
        eligeConRaton(padre, 0);
        EXPECT_EQ(elementos(hijo_), par.hijosDelPrimero);
    }
}

VELTA_EN_AMBOS_MOTORES(ParesDeCombosTest);

} // namespace
