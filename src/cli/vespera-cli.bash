# bash completion for vespera-cli: commands, options, the years that have a data file
# and the names of the saved looks (both asked of vespera-cli itself, with the program
# folder given on the line).

_vespera_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD-1]}
    local befehle="jahre einstellungen erstellen vorschau importieren help"
    local global="--programm-ordner --ausgabe-ordner --help --version"
    local befehl="" ordner=() i w

    # "--option=wert": bash splits the word at "=", so the value follows a word "=".
    if [[ $cur == "=" ]]; then
        cur=""
    elif [[ $prev == "=" ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi

    # The command is the first word that is neither an option nor an option's value.
    for ((i = 1; i < COMP_CWORD; i++)); do
        w=${COMP_WORDS[i]}
        case $w in
        --programm-ordner | --ausgabe-ordner | --einstellung)
            if [[ ${COMP_WORDS[i+1]} == "=" ]]; then ((i++)); fi
            [[ $w == --programm-ordner && $((i + 1)) -lt $COMP_CWORD ]] &&
                ordner=(--programm-ordner "${COMP_WORDS[i+1]/#\~/$HOME}")
            ((i++))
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
        local name namen=()
        while IFS= read -r name; do
            [[ $name == "$cur"* ]] && namen+=("$(printf '%q' "$name")")
        done < <(vespera-cli "${ordner[@]}" einstellungen --nur-namen 2>/dev/null)
        COMPREPLY=("${namen[@]}")
        return
        ;;
    esac

    local optionen=$global
    case $befehl in
    erstellen) optionen+=" --einstellung --ja" ;;
    vorschau) optionen+=" --einstellung" ;;
    importieren) optionen+=" --ersetzen" ;;
    einstellungen) optionen+=" --nur-namen" ;;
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
    esac
}
complete -F _vespera_cli vespera-cli
