#include "product/InterfaceTable.h"

const InterfaceTable& modIntLangA() {
    static const InterfaceTable table{
        QStringLiteral("Français"),
        51,
        73,
        QStringLiteral("Rechercher"),
        QStringLiteral("Rechercher dans"),
        QStringLiteral("Options de recherche"),
        QStringLiteral("Informations supplémentaires"),
        QStringLiteral("Définition et exemples"),
        QStringLiteral("Mots entiers uniquement"),
        QStringLiteral("Respecter la casse"),
        QStringLiteral("Ignorer les accents"),
        QStringLiteral("Copier"),
        QStringLiteral("Le texte à rechercher doit être au moins "),
        QStringLiteral(" caractères."),
        QStringLiteral("corréspondances"),
        QStringLiteral("corréspondance"),
        QStringLiteral("Interface"),
        QStringLiteral("CONDITIONS D'UTILISATION\r\n\r\nCe programme est gratuit. Vous pouvez l'utiliser, le "
                       "copier, le distribuer librement et sans frais, à des fins individuelles ou "
                       "professionnelles, à condition de ne pas le modifier ni le revendre. "),
        QStringLiteral(
            "Toute copie doit comprendre le programme complet et sans modification, avec le présent "
            "texte. Le contenu du glossaire reste la propriété de ses auteurs et ne peut être extrait "
            "pour un tout autre usage."),
        QStringLiteral(
            "ABSENCE DE GARANTIE\r\n\r\nCe programme est proposé tel quel, sans garantie d'aucune "
            "sorte, expresse ou implicite, y compris pour l'exactitude et l'exhaustivité des termes "
            "qu'il contient. "),
        QStringLiteral(
            "Les auteurs ne pourront en aucun cas être tenus responsables des dommages, directs ou "
            "indirects, résultant de l'utilisation ou de l'impossibilité d'utiliser ce programme."),
        QStringLiteral("Trop de corréspondances. Seul les premières "),
        QStringLiteral(" seront affichées."),
        QStringLiteral("Aucune corréspondance pour"),
        QStringLiteral("Toujours visible"),
        QStringLiteral("Sélectionner tout"),
        QStringLiteral("A propos de..."),
        QStringLiteral("Fermer"),
        QStringLiteral("Logiciel gratuit par :"),
        QStringLiteral("Développé par :"),
    };
    return table;
}

const InterfaceTable& modIntLangB() {
    static const InterfaceTable table{
        QStringLiteral("Italiano"),
        47,
        73,
        QStringLiteral("Cercare"),
        QStringLiteral("Cercare in"),
        QStringLiteral("Opzioni di ricerca"),
        QStringLiteral("Informazioni supplementari"),
        QStringLiteral("Definizioni e esempi"),
        QStringLiteral("Solo parole intere"),
        QStringLiteral("Rispettare le mai./min."),
        QStringLiteral("Ignorare gli accenti"),
        QStringLiteral("Copiare"),
        QStringLiteral("Il testo di ricerca minimo è "),
        QStringLiteral(" caratteri."),
        QStringLiteral("concordanze"),
        QStringLiteral("concordanza"),
        QStringLiteral("Interfaccia"),
        QStringLiteral(
            "CONDIZIONI D'USO\r\n\r\nQuesto programma è gratuito. Potete usarlo, copiarlo e "
            "distribuirlo liberamente e senza costi, per uso personale o professionale, purché non "
            "venga modificato né venduto. "),
        QStringLiteral(
            "Ogni copia deve comprendere il programma completo e privo di modifiche, unitamente al "
            "presente testo. Il contenuto del glossario resta di proprietà dei suoi autori e non può "
            "essere estratto per altri scopi."),
        QStringLiteral(
            "ESCLUSIONE DI GARANZIA\r\n\r\nQuesto programma è fornito così com'è, senza garanzie di "
            "alcun genere, esplicite o implicite, anche riguardo alla correttezza dei termini "
            "contenuti. "),
        QStringLiteral(
            "Gli autori non potranno in alcun caso essere ritenuti responsabili di danni, diretti o "
            "indiretti, derivanti dall'uso o dall'impossibilità di usare questo programma."),
        QStringLiteral("Troppe concordanze. Solo le prime "),
        QStringLiteral(" saranno mostrate."),
        QStringLiteral("Nessuna concordanza per"),
        QStringLiteral("Sempre visibile"),
        QStringLiteral("Selezionare tutto"),
        QStringLiteral("A proposito di..."),
        QStringLiteral("Chiudere"),
        QStringLiteral("Software gratuito da:"),
        QStringLiteral("Sviluppato da:"),
    };
    return table;
}
