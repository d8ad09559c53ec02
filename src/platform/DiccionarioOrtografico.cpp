/*
 * Answers whether a word is known and what could replace it, with Hunspell behind a QString
 * interface. Opening settles the files and the encoding once; afterwards conoce() and
 * sugerencias() pass each word through aDiccionario(), and what Hunspell proposes comes back
 * through desdeDiccionario(). The variants of SugerenciasEspaniol are only candidates, so conoce()
 * has to approve them before they join the list.
 */
#include "platform/DiccionarioOrtografico.h"

#include "platform/SugerenciasEspaniol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <hunspell/hunspell.hxx>
#include <iconv.h>

namespace {

// iconv's name for Hunspell's name of an encoding ("microsoft-cp1251" is "CP1251" to iconv).
std::string nombreIconv(const QString &codificacion)
{
    // The prefix is 10 characters long, so mid(10) leaves "cp1251"; a name without it, such as
    // "ISO8859-1", passes unchanged.
    QString nombre = codificacion.trimmed();
    if (nombre.startsWith(QLatin1String("microsoft-"), Qt::CaseInsensitive))
        nombre = nombre.mid(10);
    return nombre.toStdString();
}

// Converts between two encodings; nothing when a character has no place in the target encoding.
std::optional<std::string> convierte(const std::string &entrada, const std::string &hacia, const std::string &desde)
{
    // iconv_open signals failure with -1, not null; an encoding it does not support therefore also
    // gives nothing.
    iconv_t cd = iconv_open(hacia.c_str(), desde.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Four bytes out for each byte in, plus four: "año" is 4 bytes in UTF-8 and gets 20. In
    // ISO8859-1 it takes 3, leaving 17 free, and the final resize cuts the string to 20 - 17 = 3.
    std::string salida(entrada.size() * 4 + 4, '\0');
    char *in = const_cast<char *>(entrada.data());
    size_t faltaLeer = entrada.size();
    char *out = salida.data();
    size_t libre = salida.size();
    const size_t r = iconv(cd, &in, &faltaLeer, &out, &libre);
    // Closed before the result is looked at, so that a failed conversion frees the descriptor too.
    iconv_close(cd);
    if (r == static_cast<size_t>(-1))
        return std::nullopt;
    salida.resize(salida.size() - libre);
    return salida;
}

bool legible(const QString &ruta)
{
    const QFileInfo info(ruta);
    return info.isFile() && info.isReadable();
}

} // namespace

QString DiccionarioOrtografico::carpetaDelSistema()
{
    return QStringLiteral("/usr/share/hunspell");
}

std::optional<DiccionarioOrtografico::Archivos> DiccionarioOrtografico::buscaEspaniol(const QString &carpeta)
{
    const QDir dir(carpeta);
    // Mexican Spanish goes first whatever the folder lists; if it is listed as well, the second
    // try is merely repeated.
    QStringList nombres{QStringLiteral("es_MX")};
    const QStringList otros
        = dir.entryList({QStringLiteral("es_*.dic"), QStringLiteral("es.dic")}, QDir::Files, QDir::Name);
    for (const QString &archivo : otros)
        nombres << QFileInfo(archivo).completeBaseName();
    // The first name with both files readable wins: a .dic without its .aff is passed over and the
    // search goes on.
    for (const QString &nombre : nombres) {
        Archivos a{dir.filePath(nombre + QStringLiteral(".aff")), dir.filePath(nombre + QStringLiteral(".dic"))};
        if (legible(a.aff) && legible(a.dic))
            return a;
    }
    return std::nullopt;
}

std::unique_ptr<DiccionarioOrtografico> DiccionarioOrtografico::abreEspaniol(const QString &carpeta)
{
    const auto archivos = buscaEspaniol(carpeta);
    if (!archivos)
        throw ErrorDiccionario("No Spanish dictionary in " + carpeta.toStdString());
    return std::make_unique<DiccionarioOrtografico>(*archivos);
}

DiccionarioOrtografico::DiccionarioOrtografico(const Archivos &archivos)
    : m_archivos(archivos)
{
    // Hunspell only warns on stderr about a missing file and then knows no word at all.
    if (!legible(archivos.aff) || !legible(archivos.dic))
        throw ErrorDiccionario("Dictionary files not readable: " + archivos.dic.toStdString());
    m_hunspell = std::make_unique<Hunspell>(
        QFile::encodeName(archivos.aff).constData(), QFile::encodeName(archivos.dic).constData());
    // Known only once Hunspell has loaded the files.
    m_codificacion = QString::fromStdString(m_hunspell->get_dict_encoding());
    m_utf8 = m_codificacion.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    // A trial with one plain letter: an encoding iconv cannot handle fails here, instead of making
    // each word look unknown later.
    if (!m_utf8 && !convierte("a", nombreIconv(m_codificacion), "UTF-8"))
        throw ErrorDiccionario("Unsupported dictionary encoding " + m_codificacion.toStdString());
}

// Defined here because unique_ptr needs the complete Hunspell type to delete it, and the header
// only declares it.
DiccionarioOrtografico::~DiccionarioOrtografico() = default;

std::optional<std::string> DiccionarioOrtografico::aDiccionario(const QString &texto) const
{
    // The dictionaries hold composed letters; a decomposed "n" + tilde must still find "ñ".
    const std::string utf8 = texto.normalized(QString::NormalizationForm_C).toStdString();
    if (m_utf8)
        return utf8;
    return convierte(utf8, nombreIconv(m_codificacion), "UTF-8");
}

QString DiccionarioOrtografico::desdeDiccionario(const std::string &bytes) const
{
    if (m_utf8)
        return QString::fromStdString(bytes);
    const auto utf8 = convierte(bytes, "UTF-8", nombreIconv(m_codificacion));
    // An empty result marks bytes that could not be converted; sugerencias() leaves those out.
    return utf8 ? QString::fromStdString(*utf8) : QString();
}

bool DiccionarioOrtografico::conoce(const QString &palabra)
{
    const auto bytes = aDiccionario(palabra);
    return bytes && m_hunspell->spell(*bytes);
}

QStringList DiccionarioOrtografico::sugerencias(const QString &palabra)
{
    QStringList lista;
    const auto bytes = aDiccionario(palabra);
    // A word that does not fit the encoding gets no suggestions at all, not even its variants.
    if (!bytes)
        return lista;
    for (const std::string &s : m_hunspell->suggest(*bytes)) {
        const QString sugerencia = desdeDiccionario(s);
        if (!sugerencia.isEmpty() && !lista.contains(sugerencia))
            lista << sugerencia;
    }
    // Hunspell tries one change of letters at a time; a word typed with two Spanish slips ("informasion")
    // is found among the spellings those slips lead to.
    for (const QString &variante : SugerenciasEspaniol::variantes(palabra))
        if (!lista.contains(variante) && conoce(variante))
            lista << variante;
    // Ordered at the end, so that Hunspell's proposals and the variants are ranked together.
    return SugerenciasEspaniol::ordena(palabra, lista);
}
