# bash completion for vespera-cli: commands, options, the years that have a data file
# and the names of the saved looks (both asked of vespera-cli itself, with the program
# folder given on the line).

_vespera_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local befehle="jahre einstellungen erstellen vorschau importieren packen webspace hochladen help"
    local global="--programm-ordner --ausgabe-ordner --help --version"
    local befehl="" ordner=() i w

    # The option a value belongs to: bash splits "--option=wert" at "=" and a value at
    # every colon ("z.B.: Lemon"), so the words back to the option are skipped.
    local j=$((COMP_CWORD - 1))
    while ((j > 1)) && [[ ${COMP_WORDS[j]} == ":" || ${COMP_WORDS[j+1]} == ":" ]]; do
        ((j--))
    done
    [[ ${COMP_WORDS[j]} == "=" ]] && ((j--))
    prev=${COMP_WORDS[j]}
    [[ $cur == "=" ]] && cur=""

    # The command is the first word that is neither an option nor an option's value.
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        case $w in
        --programm-ordner | --ausgabe-ordner | --einstellung | --ausgabeform | --gemeinde | --fingerabdruck | --schluessel)
            if [[ ${COMP_WORDS[i+1]} == "=" ]]; then ((i++)); fi
            [[ $w == --programm-ordner && $((i + 1)) -lt $COMP_CWORD ]] &&
                ordner=(--programm-ordner "${COMP_WORDS[i+1]/#\~/$HOME}")
            ((i++))
            # A value with colons comes as several words.
            while [[ ${COMP_WORDS[i+1]} == ":" ]]; do ((i += 2)); done
            ;;
        -*) ;;
        *) [[ -z $befehl ]] && befehl=$w ;;
        esac
    done

    local IFS=$'\n'
    case $prev in
    --programm-ordner | --ausgabe-ordner)
        COMPREPLY=($(compgen -d -- "$cur"))
        return
        ;;
    --einstellung)
        _vespera_cli_namen "$cur" "${ordner[@]}"
        return
        ;;
    --ausgabeform)
        IFS=' ' COMPREPLY=($(compgen -W "klassisch modern" -- "$cur"))
        return
        ;;
    --schluessel)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --fingerabdruck | --adresse | --gemeinde)
        return
        ;;
    esac

    local optionen=$global
    case $befehl in
    erstellen) optionen+=" --einstellung --ausgabeform --gemeinde --ja" ;;
    vorschau) optionen+=" --einstellung --ausgabeform" ;;
    importieren) optionen+=" --ersetzen" ;;
    einstellungen) optionen+=" --nur-namen" ;;
    webspace) optionen+=" --fingerabdruck --schluessel --unverschluesselt --adresse" ;;
    hochladen) optionen+=" --beispieldaten --ohne-loeschen --alles" ;;
    esac
    if [[ $cur == -* ]]; then
        IFS=' ' COMPREPLY=($(compgen -W "$optionen" -- "$cur"))
        return
    fi
    case $befehl in
    "") IFS=' ' COMPREPLY=($(compgen -W "$befehle" -- "$cur")) ;;
    help) IFS=' ' COMPREPLY=($(compgen -W "$befehle" -- "$cur")) ;;
    erstellen)
        COMPREPLY=($(compgen -W "$(vespera-cli "${ordner[@]}" jahre 2>/dev/null)" -- "$cur"))
        ;;
    importieren) COMPREPLY=($(compgen -f -- "$cur")) ;;
    hochladen)
        COMPREPLY=($(compgen -W "$(vespera-cli "${ordner[@]}" jahre 2>/dev/null)" -- "$cur"))
        ;;
    webspace) IFS=' ' COMPREPLY=($(compgen -W "sftp:// ftps:// davs:// ftp:// dav://" -- "$cur")) ;;
    packen)
        # The year first (one with a data file), then the ZIP file.
        local n=0
        for ((i = 1; i < COMP_CWORD; i++)); do [[ ${COMP_WORDS[i]} == packen ]] && n=$((COMP_CWORD - i)); done
        if ((n == 1)); then
            COMPREPLY=($(compgen -W "$(vespera-cli "${ordner[@]}" jahre 2>/dev/null)" -- "$cur"))
        else
            COMPREPLY=($(compgen -f -- "$cur"))
        fi
        ;;
    esac
}
# Offers the saved looks' names for the value being typed after --einstellung. Names
# hold blanks and colons ("z.B.: Lemon"), and bash splits the line at colons too, so the
# value is taken from the line itself and each offer replaces only the current word.
_vespera_cli_namen()
{
    local cur=$1 name; shift
    local zeile=${COMP_LINE:0:COMP_POINT}
    local wert=${zeile##*--einstellung}
    wert=${wert#=}
    wert=${wert#"${wert%%[! ]*}"}
    wert=${wert#[\"\']}
    wert=${wert//\\/}
    local aktuell=${cur#[\"\']}
    aktuell=${aktuell//\\/}
    local erledigt=$((${#wert} - ${#aktuell}))
    ((erledigt < 0)) && erledigt=0
    COMPREPLY=()
    while IFS= read -r name; do
        [[ $name == "$wert"* ]] && COMPREPLY+=("$(printf '%q' "${name:erledigt}")")
    done < <(vespera-cli "$@" einstellungen --nur-namen 2>/dev/null)
}

complete -F _vespera_cli vespera-cli
