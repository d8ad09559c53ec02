#include "catalogs/FrmCatCategoriaAsuntos.h"
#include "catalogs/FrmCatLocalidades.h"
#include "catalogs/FrmCatMunicipios.h"
#include "catalogs/FrmCatTipoAsuntos.h"
#include "controls/Cajas.h"
#include "db/Conexion.h"
#include "db/procedures/Catalogos.h"
#include "support/Esperas.h"
#include "support/PantallaDePrueba.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>

namespace {

using R = Prompts::Respuesta;
using Fabrica = FabricaDePantalla;

// A child catalog and the rows its cases use: two parents that each hold the key `comun`, and a key that only
// the second one holds.
struct CasoHijo {
    const char *pantalla;
    Fabrica crea;
    const char *tablaPadre, *columnaNombrePadre, *tabla, *columnaPadre, *columnaClave, *columnaTexto;
    const char *padreA, *padreB;
    const char *comun, *soloDeB;
    const char *tecleada, *guardada; // a new key typed, and as stored
    const char *otraForma; // a search answer that must not find the new key
};

std::vector<CasoHijo> hijos()
{
    return {
        {"FrmCatTipoAsuntos", fabrica<FrmCatTipoAsuntos>(), "CategoriaAsuntos", "Descripcion", "TipoAsuntos",
            "CveCatAsunto", "CveTipoAsunto", "Descripcion", "01", "02", "01", "09", "5", "5 ", "05"},
        {"FrmCatLocalidades", fabrica<FrmCatLocalidades>(), "Municipios", "Nombre", "Localidades", "CveMunicipio",
            "CveLocalidad", "Nombre", "001", "002", "0001", "0009", "12", "0012", "12345"},
    };
}

class Hijos : public ::testing::TestWithParam<Motor>, protected PantallaDePrueba {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG no está definida";
        s = std::make_unique<SesionDePrueba>(GetParam());
    }
    // The screen goes before its session.
    void TearDown() override { forma.reset(); }
    void siembra(const CasoHijo &c)
    {
        for (const char *padre : {c.padreA, c.padreB}) {
            s->c().ejecuta(QString("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                               .arg(c.tablaPadre, c.columnaPadre, c.columnaNombrePadre),
                {padre, QString("PADRE %1").arg(padre)});
            s->c().ejecuta(QString("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, ?)")
                               .arg(c.tabla, c.columnaPadre, c.columnaClave, c.columnaTexto),
                {padre, c.comun, QString("DE %1").arg(padre)});
        }
        s->c().ejecuta(QString("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, 'SOLO DE B')")
                           .arg(c.tabla, c.columnaPadre, c.columnaClave, c.columnaTexto),
            {c.padreB, c.soloDeB});
    }
    void abre(const CasoHijo &c, const QString &padre) { muestra(c.crea(s->sesion(), padre)); }
    void busca(const QString &respuesta) { PantallaDePrueba::busca(s->prompts(), respuesta); }
    QString texto(const CasoHijo &c, const QString &padre, const QString &clave)
    {
        return s->c()
            .valor(QString("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                       .arg(c.columnaTexto, c.tabla, c.columnaPadre, c.columnaClave),
                {padre, clave})
            .toString();
    }
    int filas(const CasoHijo &c, const QString &padre, const QString &clave)
    {
        return s->c()
            .valor(
                QString("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 = ?").arg(c.tabla, c.columnaPadre, c.columnaClave),
                {padre, clave})
            .toInt();
    }
    ScriptedPrompts &p() { return s->prompts(); }

    std::unique_ptr<SesionDePrueba> s;
};

// Guards against a child catalog reaching past its parent: adding, correcting, searching, deleting and the grid
// of one parent never touch the rows of another holding the same key.
TEST_P(Hijos, CadaPadreConLosSuyos)
{
    for (const CasoHijo &c : hijos()) {
        SCOPED_TRACE(c.pantalla);
        siembra(c);
        abre(c, c.padreA);
        EXPECT_EQ(caja("txtFields2")->text(), c.padreA);
        EXPECT_TRUE(caja("txtFields2")->isReadOnly());
        EXPECT_EQ(forma->claveGuardada(), (QVariantList{c.padreA, c.comun}));

        // Add: under the open parent only, in the stored form.
        p().limpia();
        clic("CmdAgregar");
        EXPECT_TRUE(caja("txtFields2")->isReadOnly());
        EXPECT_EQ(caja("txtFields2")->text(), c.padreA);
        teclea(caja("MaskEdBox1"), c.tecleada);
        caja("txtFields1")->setFocus();
        teclea(caja("txtFields1"), "NUEVA");
        clic("CmdGuardar");
        EXPECT_EQ(p().textos(), QStringList{"Registro añadido"});
        EXPECT_EQ(filas(c, c.padreA, c.guardada), 1);
        EXPECT_EQ(filas(c, c.padreB, c.guardada), 0);

        // Search: the new key by what was typed, not by another form; a key of the other parent is not found.
        p().limpia();
        busca(c.otraForma);
        EXPECT_EQ(p().ultimo().texto, "Clave inexistente en el catálogo");
        busca(c.soloDeB);
        EXPECT_EQ(p().ultimo().texto, "Clave inexistente en el catálogo");
        busca(c.tecleada);
        EXPECT_EQ(forma->claveGuardada(), (QVariantList{c.padreA, c.guardada}));
        EXPECT_EQ(caja("txtFields1")->text(), "NUEVA");

        // Correct the shared key: the other parent's row stays.
        busca(c.comun);
        EXPECT_EQ(caja("txtFields1")->text(), QString("DE %1").arg(c.padreA));
        clic("CmdCorregir");
        escribeEn(caja("txtFields1"), "CAMBIADA");
        clic("CmdGuardar");
        EXPECT_EQ(texto(c, c.padreA, c.comun), "CAMBIADA");
        EXPECT_EQ(texto(c, c.padreB, c.comun), QString("DE %1").arg(c.padreB));

        // The grid: the open parent's rows, the parent first.
        clic("CmdConsultaTodo");
        const QAbstractItemModel *m = forma->findChild<QTableView *>("DGTodoElCatalogo")->model();
        ASSERT_EQ(m->rowCount(), 2);
        for (int f = 0; f < m->rowCount(); ++f)
            EXPECT_EQ(m->index(f, 0).data().toString(), c.padreA);
        clic("CmdCierraGrid");
        EXPECT_EQ(caja("txtFields2")->text(), c.padreA);

        // Delete the shared key: only the open parent's row goes; adding it back is not refused.
        busca(c.comun);
        p().responde(R::Aceptar);
        clic("CmdEliminar");
        EXPECT_EQ(filas(c, c.padreA, c.comun), 0);
        EXPECT_EQ(filas(c, c.padreB, c.comun), 1);
        p().limpia();
        clic("CmdAgregar");
        teclea(caja("MaskEdBox1"), c.comun);
        caja("txtFields1")->setFocus();
        teclea(caja("txtFields1"), "OTRA VEZ");
        clic("CmdGuardar");
        EXPECT_EQ(p().textos(), QStringList{"Registro añadido"});
        EXPECT_EQ(filas(c, c.padreA, c.comun), 1);
        forma.reset();
    }
}

// Guards against a child written under a parent another workstation deleted meanwhile: nothing is written,
// and the user learns why.
TEST_P(Hijos, PadreBorradoPorOtraEstacion)
{
    for (const CasoHijo &c : hijos()) {
        SCOPED_TRACE(c.pantalla);
        const QString padre = QString("08").rightJustified(QString(c.padreA).size(), '0');
        s->c().ejecuta(QString("INSERT INTO %1 (%2, %3) VALUES (?, 'PADRE')")
                           .arg(c.tablaPadre, c.columnaPadre, c.columnaNombrePadre),
            {padre});
        s->c().ejecuta(QString("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, 'VIEJA')")
                           .arg(c.tabla, c.columnaPadre, c.columnaClave, c.columnaTexto),
            {padre, c.comun});
        abre(c, padre);
        auto otra = s->base().conecta();
        const QString mensaje
            = "No es posible guardar el registro.\r\rLa clave " + padre + " ya no existe en el catálogo.";

        // A correction: the parent went by another way than this program's guarded delete.
        clic("CmdCorregir");
        escribeEn(caja("txtFields1"), "NUEVA");
        otra->ejecuta(QString("DELETE FROM %1 WHERE %2 = ?").arg(c.tablaPadre, c.columnaPadre), {padre});
        p().limpia();
        clic("CmdGuardar");
        EXPECT_EQ(p().textos(), QStringList{mensaje});
        EXPECT_EQ(texto(c, padre, c.comun), "VIEJA");
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Correccion);
        clic("CmdCancelar");

        // An insert.
        clic("CmdAgregar");
        teclea(caja("MaskEdBox1"), c.tecleada);
        caja("txtFields1")->setFocus();
        teclea(caja("txtFields1"), "HUÉRFANA");
        p().limpia();
        clic("CmdGuardar");
        EXPECT_EQ(p().textos(), QStringList{mensaje});
        EXPECT_EQ(filas(c, padre, c.guardada), 0);
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Alta);
        forma.reset();
    }
}

// Guards against a child stored under a parent that another workstation deletes at the same moment: every
// pair of a delete and an insert ends with the parent and its child, or with neither.
TEST_P(Hijos, BajaDelPadreYAltaDelHijoALaVez)
{
    constexpr int Padres = 40;
    for (int i = 0; i < Padres; ++i)
        s->c().ejecuta(
            "INSERT INTO Municipios (CveMunicipio, Nombre) VALUES (?, 'PADRE')", {QString("%1").arg(100 + i)});
    const TablaCatalogo municipios{"Municipios", {"CveMunicipio"}, {"Nombre"}};
    const TablaCatalogo localidades{"Localidades", {"CveMunicipio", "CveLocalidad"}, {"Nombre"}, "Municipios"};
    const QList<Guardia> guardias{{"SELECT 1 FROM Localidades WHERE CveMunicipio = ?", "CON LOCALIDADES"}};
    EnEstaciones(s->base(), 2, [&](Conexion &conexion, int estacion) {
        for (int i = 0; i < Padres; ++i) {
            const QString padre = QString("%1").arg(100 + i);
            if (estacion == 0)
                EliminaDeCatalogo(conexion, municipios, guardias, {padre});
            else
                InsertaEnCatalogo(conexion, localidades, {padre, "0001"}, {"HIJA"});
        }
    });
    EXPECT_EQ(s->c()
                  .valor("SELECT COUNT(*) FROM Localidades L WHERE NOT EXISTS (SELECT 1 FROM Municipios M WHERE "
                         "M.CveMunicipio = L.CveMunicipio)")
                  .toInt(),
        0);
}

VELTA_EN_AMBOS_MOTORES(Hijos);

// A parent catalog: its extra button and the child it opens.
struct CasoPadre {
    const char *pantalla;
    Fabrica crea;
    const char *boton, *hija;
    const char *tabla, *columnaClave, *columnaTexto, *tablaHija, *nueva;
};

const CasoPadre Padres[] = {
    {"FrmCatCategoriaAsuntos", fabrica<FrmCatCategoriaAsuntos>(), "CmdTipoAsuntos", "FrmCatTipoAsuntos",
        "CategoriaAsuntos", "CveCatAsunto", "Descripcion", "TipoAsuntos", "09"},
    {"FrmCatMunicipios", fabrica<FrmCatMunicipios>(), "CmdLocalidad", "FrmCatLocalidades", "Municipios", "CveMunicipio",
        "Nombre", "Localidades", "009"},
};

class Padres_ : public ::testing::Test, protected PantallaDePrueba {
protected:
    void TearDown() override { forma.reset(); }
    void abre(const CasoPadre &c) { muestra(c.crea(s.sesion())); }
    void busca(const QString &respuesta) { PantallaDePrueba::busca(s.prompts(), respuesta); }

    SesionDePrueba s;
};

// Guards against the child button opening the child for a key that is not a stored parent: in Add (a key
// typed halfway), in Correct, over the grid, and after the last delete.
TEST_F(Padres_, BotonDelHijoSoloConUnPadreGuardado)
{
    for (const CasoPadre &c : Padres) {
        SCOPED_TRACE(c.pantalla);
        abre(c);
        QToolButton *hijo = boton(c.boton);
        ASSERT_TRUE(hijo);
        EXPECT_TRUE(hijo->isEnabled());
        clic("CmdAgregar");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCancelar");
        EXPECT_TRUE(hijo->isEnabled());
        clic("CmdCorregir");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCancelar");
        clic("CmdConsultaTodo");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCierraGrid");
        EXPECT_TRUE(hijo->isEnabled());

        // The last parent deleted: nothing stored is shown, so no child can be opened.
        s.c().ejecuta(QString("DELETE FROM %1").arg(c.tablaHija));
        s.c().ejecuta(QString("DELETE FROM Funcionarios"));
        s.c().ejecuta(QString("DELETE FROM %1").arg(c.tabla));
        s.c().ejecuta(
            QString("INSERT INTO %1 (%2, %3) VALUES (?, 'ÚLTIMO')").arg(c.tabla, c.columnaClave, c.columnaTexto),
            {c.nueva});
        forma.reset();
        abre(c);
        hijo = boton(c.boton);
        s.prompts().responde(R::Aceptar);
        clic("CmdEliminar");
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdAgregar");
        EXPECT_FALSE(hijo->isEnabled());
        forma.reset();
        abre(c);
        EXPECT_FALSE(boton(c.boton)->isEnabled());
        forma.reset();
    }
}

// Guards against the child opening for another parent than the one shown, not modal over its parent, or
// outliving it.
TEST_F(Padres_, ElHijoSeAbreSobreElPadreMostrado)
{
    s.c().ejecuta("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('03', 'TERCERA')");
    s.c().ejecuta("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('003', 'TERCERO')");
    // Each shown parent has a child row of its own to show.
    s.c().ejecuta(
        "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '03', 'DEL TERCERO')");
    s.c().ejecuta("INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0001', '003', 'DEL TERCERO')");
    for (const CasoPadre &c : Padres) {
        SCOPED_TRACE(c.pantalla);
        abre(c);
        busca(QString(c.nueva).replace('9', '3'));
        QString abierta, padre, texto;
        QWidget *duena = nullptr;
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs))
                return;
            QWidget *hija = QApplication::activeModalWidget();
            abierta = hija->objectName();
            duena = hija->parentWidget();
            padre = hija->findChild<QLineEdit *>("txtFields2")->text();
            texto = hija->findChild<QLineEdit *>("txtFields1")->text();
            QTest::mouseClick(hija->findChild<QToolButton *>("CmdCerrar"), Qt::LeftButton);
        });
        clic(c.boton);
        EXPECT_EQ(abierta, c.hija);
        EXPECT_EQ(duena, forma.get());
        EXPECT_EQ(padre, QString(c.nueva).replace('9', '3'));
        EXPECT_EQ(texto, "DEL TERCERO");
        EXPECT_TRUE(forma->findChildren<PantallaCatalogo *>().isEmpty());
        forma.reset();
    }
}

// Guards against the rows the program needs being deleted; each refusal with its text, nothing deleted.
TEST_F(Padres_, RenglonesRequeridos)
{
    struct Caso {
        Fabrica crea;
        const char *padre; // the parent's key a child catalog is opened for
        const char *buscada, *texto;
    } casos[] = {
        {fabrica<FrmCatCategoriaAsuntos>(), "", "06", "Imposible eliminar la clave 06 porque el sistema la requiere."},
        {fabrica<FrmCatTipoAsuntos>(), "06", "07", "Imposible eliminar la clave 07 porque el sistema la requiere."},
        {fabrica<FrmCatMunicipios>(), "", "000", "Imposible eliminar la clave 000 porque el sistema la requiere."},
        {fabrica<FrmCatMunicipios>(), "", "087", "Imposible eliminar la clave 087 porque el sistema la requiere."},
        {fabrica<FrmCatLocalidades>(), "000", "0000",
            "Imposible eliminar la clave 0000 porque el sistema la requiere."},
        {fabrica<FrmCatLocalidades>(), "087", "0001",
            "Imposible eliminar la clave 0001 porque el sistema la requiere."},
    };
    s.c().ejecuta("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('05', 'CON TIPOS')");
    s.c().ejecuta("INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('07', '05', 'X')");
    const auto cuenta
        = [this](const char *tabla) { return s.c().valor(QString("SELECT COUNT(*) FROM %1").arg(tabla)).toInt(); };
    const char *tablas[] = {"CategoriaAsuntos", "TipoAsuntos", "Municipios", "Localidades"};
    std::map<QString, int> antes;
    for (const char *t : tablas)
        antes[t] = cuenta(t);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        muestra(c.crea(s.sesion(), c.padre));
        busca(c.buscada);
        s.prompts().limpia();
        clic("CmdEliminar");
        EXPECT_EQ(s.prompts().textos(), QStringList{c.texto});
        EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
        forma.reset();
    }
    for (const char *t : tablas)
        EXPECT_EQ(cuenta(t), antes[t]) << t;

    // A type "07" of another category is not required.
    muestra(std::make_unique<FrmCatTipoAsuntos>(s.sesion(), "05"));
    s.prompts().responde(R::Aceptar);
    clic("CmdEliminar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Registro eliminado");
}

// Guards against a button that opens the children of a parent not yet read back from the table: the first
// category or municipality saved into an empty table opens its children only after the grid has been shown and
// closed.
TEST_F(Padres_, BotonDeHijosTrasElPrimerPadre)
{
    for (const CasoPadre &c : Padres) {
        SCOPED_TRACE(c.pantalla);
        s.c().ejecuta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.tablaHija)));
        s.c().ejecuta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.tabla)));
        abre(c);
        QToolButton *hijo = boton(c.boton);
        ASSERT_TRUE(hijo);
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdAgregar");
        EXPECT_FALSE(hijo->isEnabled());
        teclea(caja("MaskEdBox1"), "1");
        caja("txtFields1")->setFocus();
        teclea(caja("txtFields1"), "PRIMERA");
        s.prompts().limpia();
        clic("CmdGuardar");
        ASSERT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCorregir");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCancelar");
        EXPECT_FALSE(hijo->isEnabled());
        busca("1");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdConsultaTodo");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCierraGrid");
        EXPECT_TRUE(hijo->isEnabled());
        EXPECT_EQ(forma->claveGuardada().size(), 1);
        clic("CmdAgregar");
        EXPECT_FALSE(hijo->isEnabled());
        clic("CmdCancelar");
        EXPECT_TRUE(hijo->isEnabled());

        // Opened again on a table with rows, the button is enabled at once.
        forma.reset();
        abre(c);
        EXPECT_TRUE(boton(c.boton)->isEnabled());
        forma.reset();
    }
}

// Guards against a parent kept because it has children though no matter names it, and against its children
// deleted with it: the parent goes, its children stay under its key; a parent a matter names stays.
TEST_P(Hijos, PadreConHijosYSinAsuntosSeElimina)
{
    const auto filas = [this](const QString &sql, const char *clave) { return s->c().valor(sql, {clave}).toInt(); };
    const struct {
        const CasoPadre &padre;
        const char *clave, *columnaHija, *claveHija;
        const char *enAsunto; // a matter naming the parent, refused with `rechazo`
        const char *rechazo;
    } casos[] = {
        {Padres[0], "05", "CveTipoAsunto", "07", "CveCatAsunto, CveTipoAsunto",
            "Imposible eliminar Categoría por existir asuntos registrados con esta clave"},
        {Padres[1], "005", "CveLocalidad", "0007", "CveMuniSuscriptor, CveLocaSuscriptor",
            "Imposible eliminar Municipio por existir asuntos registrados con esta clave"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.padre.pantalla);
        const CasoPadre &padre = c.padre;
        const QString nombre = padre.tablaHija == QString("TipoAsuntos") ? "Descripcion" : "Nombre";
        for (const char *clave : {c.clave, padre.nueva}) {
            s->c().ejecuta(QString("INSERT INTO %1 (%2, %3) VALUES (?, 'CON HIJOS')")
                               .arg(padre.tabla, padre.columnaClave, padre.columnaTexto),
                {clave});
            s->c().ejecuta(QString("INSERT INTO %1 (%2, %3, %4) VALUES (?, ?, 'HIJA')")
                               .arg(padre.tablaHija, padre.columnaClave, c.columnaHija, nombre),
                {clave, c.claveHija});
        }
        // The second parent is named by a matter, with its child.
        s->c().ejecuta(QString("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, %1) VALUES ('00001', '2026',"
                               " '001', ?, ?)")
                           .arg(c.enAsunto),
            {padre.nueva, c.claveHija});
        const QString padres = QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(padre.tabla, padre.columnaClave);
        const QString hijas = QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(padre.tablaHija, padre.columnaClave);

        muestra(padre.crea(s->sesion()));
        busca(padre.nueva);
        s->prompts().limpia();
        clic("CmdEliminar");
        EXPECT_EQ(s->prompts().textos(), QStringList{c.rechazo});
        EXPECT_EQ(filas(padres, padre.nueva), 1);

        busca(c.clave);
        s->prompts().limpia();
        s->prompts().responde(R::Aceptar);
        clic("CmdEliminar");
        EXPECT_EQ(s->prompts().textos(),
            (QStringList{QString("Confirma la eliminación de la clave %1 ?").arg(c.clave), "Registro eliminado"}));
        EXPECT_EQ(filas(padres, c.clave), 0);
        EXPECT_EQ(filas(hijas, c.clave), 1) << "the child went with its parent";
        EXPECT_EQ(filas(padres, padre.nueva), 1);
        forma.reset();
        s->c().ejecuta("DELETE FROM DetalleDelAsunto");
    }
}

// Guards against the screens' own texts, lengths and typing rules drifting from what users know.
TEST_F(Padres_, TextosLargosYMayusculas)
{
    struct Caso {
        Fabrica crea;
        const char *padre, *caption, *agregar, *etiquetas;
        int largoTexto;
        bool mayusculas;
    } casos[] = {
        {fabrica<FrmCatCategoriaAsuntos>(), "", "Actualización al catálogo de Categoría de Asunto", "&Agregar Catego.",
            "Clave|Descripción", 80, false},
        {fabrica<FrmCatTipoAsuntos>(), "06", "Actualización al catálogo de Tipo de Asunto", "&Agregar Asunto",
            "Categoría|Clave|Descripción", 100, false},
        {fabrica<FrmCatMunicipios>(), "", "Actualización al catálogo de municipios", "&Agregar Mpio.", "Clave|Nombre",
            40, true},
        {fabrica<FrmCatLocalidades>(), "087", "Actualización al catálogo de localidades", "&Agregar Localidad",
            "Municipio|Clave|Nombre", 80, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caption);
        muestra(c.crea(s.sesion(), c.padre));
        EXPECT_EQ(forma->windowTitle(), c.caption);
        EXPECT_EQ(boton("CmdAgregar")->text(), c.agregar);
        // The labels from the top.
        QList<QLabel *> etiquetas = forma->findChildren<QLabel *>(QRegularExpression("^lblLabels"));
        std::sort(etiquetas.begin(), etiquetas.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
        QStringList textos;
        for (QLabel *l : etiquetas)
            textos << l->text();
        EXPECT_EQ(textos.join('|'), c.etiquetas);
        auto *texto = forma->findChild<QLineEdit *>("txtFields1");
        EXPECT_EQ(texto->maxLength(), c.largoTexto);
        clic("CmdAgregar");
        texto->setFocus();
        teclea(texto, "san josé");
        EXPECT_EQ(texto->text(), c.mayusculas ? "SAN JOSÉ" : "san josé");
        clic("CmdCancelar");
        forma.reset();
    }
    // The labels keep the names of their boxes.
    muestra(std::make_unique<FrmCatLocalidades>(s.sesion(), "087"));
    for (const auto &[nombre, texto] :
        {std::pair{"lblLabels2", "Municipio"}, {"lblLabels0", "Clave"}, {"lblLabels1", "Nombre"}})
        EXPECT_EQ(forma->findChild<QLabel *>(nombre)->text(), texto);
}

// Guards against the types' key losing its shape: shown unmasked as stored, two digits from Agregar on, a
// refused duplicate clearing it to the same two places.
TEST_F(Padres_, ClaveDelTipo)
{
    muestra(std::make_unique<FrmCatTipoAsuntos>(s.sesion(), "06"));
    auto *cve = forma->findChild<QLineEdit *>("MaskEdBox1");
    EXPECT_TRUE(cve->inputMask().isEmpty());
    EXPECT_EQ(cve->text(), "07");
    clic("CmdAgregar");
    teclea(cve, "a7");
    EXPECT_EQ(TextoConBlancos(cve), "7 ");
    forma->findChild<QLineEdit *>("txtFields1")->setFocus();
    clic("CmdGuardar");
    EXPECT_EQ(
        s.c().valor("SELECT COUNT(*) FROM TipoAsuntos WHERE CveCatAsunto = '06' AND CveTipoAsunto = '7 '").toInt(), 1);
    clic("CmdAgregar");
    teclea(cve, "07");
    clic("CmdGuardar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    EXPECT_EQ(TextoConBlancos(cve), "  ");
    EXPECT_FALSE(cve->inputMask().isEmpty());
}

// Guards against the localities' Cancelar showing a record that is not there: an Agregar begun on a
// municipality without localities, or a locality deleted meanwhile, leaves Empty with what was typed.
TEST_F(Padres_, CancelarDeLocalidades)
{
    s.c().ejecuta("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('004', 'SIN LOCALIDADES')");
    muestra(std::make_unique<FrmCatLocalidades>(s.sesion(), "004"));
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_EQ(forma->findChild<QLineEdit *>("txtFields2")->text(), "004");
    clic("CmdAgregar");
    teclea(forma->findChild<QLineEdit *>("MaskEdBox1"), "3");
    escribeEn(forma->findChild<QLineEdit *>("txtFields1"), "TECLEADA");
    clic("CmdCancelar");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_EQ(forma->findChild<QLineEdit *>("txtFields1")->text(), "TECLEADA");
    EXPECT_FALSE(boton("CmdCorregir")->isEnabled());

    // A locality deleted by another workstation while it was being corrected.
    s.c().ejecuta("INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '004', 'DOS')");
    forma.reset();
    muestra(std::make_unique<FrmCatLocalidades>(s.sesion(), "004"));
    clic("CmdCorregir");
    s.c().ejecuta("DELETE FROM Localidades WHERE CveMunicipio = '004'");
    clic("CmdCancelar");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_TRUE(forma->claveGuardada().isEmpty());

    // A locality still there: Browse with the values set aside.
    s.c().ejecuta("INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '004', 'DOS')");
    forma.reset();
    muestra(std::make_unique<FrmCatLocalidades>(s.sesion(), "004"));
    clic("CmdCorregir");
    escribeEn(forma->findChild<QLineEdit *>("txtFields1"), "OTRO");
    clic("CmdCancelar");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_EQ(forma->findChild<QLineEdit *>("txtFields1")->text(), "DOS");
}

} // namespace
